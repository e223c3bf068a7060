/*
 * Turns a sine, cosine, tangent or cotangent typed into txtBetrag into its angle in degrees and
 * gon. Each option button runs its steps through rechne, and each set of steps calls Beginn first:
 * Beginn sets pi, binds Betrag to the box and shows the arc tangent, so Betrag.zahl() and Winkel
 * have their values. Winkel turns radians into both units.
 */
#include "frmWinkel.h"

#include "ereignisse.h"
#include "meldung.h"
#include "twips.h"
#include "zahlen.h"

#include <cmath>

using namespace rechnen;

namespace {
const QString winkelMuster = QStringLiteral("##,##0.00");
} // namespace

frmWinkel::frmWinkel(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    for (QLabel* l : {lblATn, lblArkuskosinus, lblAlphaGrad, lblAlphaGon}) {
        l->setFixedHeight(txtBetrag->sizeHint().height());
        l->setMinimumWidth(twips(1980));
    }
    txtBetrag->setMinimumWidth(twips(1215));
    resize(twips(9330, 2910));

    ereignis::click(Option1, [this] { Option1_Click(); });
    ereignis::click(Option2, [this] { Option2_Click(); });
    ereignis::click(Option3, [this] { Option3_Click(); });
    ereignis::click(Option4, [this] { Option4_Click(); });
}

void frmWinkel::Beginn()
{
    pi = 4 * std::atan(1.0);
    Betrag.binde(txtBetrag);
    schreibe(lblATn, std::atan(Betrag.zahl()), QStringLiteral("##,##0.0000 "));
}

void frmWinkel::Winkel(double bogen)
{
    const double grad = 180 * bogen / pi;
    schreibe(lblAlphaGrad, grad, winkelMuster);
    // Gon divide the right angle into 100, so 90° gives 100 gon.
    schreibe(lblAlphaGon, (400.0 / 360.0) * grad, winkelMuster);
}

void frmWinkel::rechne(const std::function<void()>& schritte)
{
    ereignis::fehlerblock(
        schritte, [] {}, QStringLiteral("Tippfehler - bitte eine Zahl eingeben"));
}

void frmWinkel::ausserhalb()
{
    meldung::eingabefehler(nullptr, QStringLiteral("Eingabefehler - Wert außerhalb des gültigen Wertebereiches"));
}

// The sine: 1 itself is taken as the value just below it, written as the
// box shows it. Values up to -1 and beyond 1 have no angle.
void frmWinkel::Option1_Click()
{
    rechne([this] {
        if (zahl(txtBetrag->text()) == 1)
            txtBetrag->setText(QStringLiteral("0,99999999999999"));
        else
            Beginn();
        const double v = zahl(txtBetrag->text());
        if (v > 1 || v <= -1)
            return ausserhalb();
        Beginn();
        const double wert = Betrag.zahl();
        // The arc sine is taken as the arc tangent of v / √(1 − v²): v = 0,5 gives 0,5 / 0,866 =
        // 0,577 and atan 0,5236, so 30° and 33,33 gon.
        Winkel(std::atan(teile(wert, wurzel(1 - v * v))));
    });
}

// The cosine: only values strictly between -1 and 1 have an angle here.
void frmWinkel::Option2_Click()
{
    rechne([this] {
        Beginn();
        const double v = Betrag.zahl();
        if (v >= 1 || v <= -1)
            return ausserhalb();
        // Adding 2·atan(1) = π/2 turns this into the arc cosine: v = 0,5 gives −0,5236 + 1,5708 =
        // 1,0472, so 60°.
        const double bogen = std::atan(teile(-v, wurzel(1 - v * v))) + 2 * std::atan(1.0);
        schreibe(lblArkuskosinus, bogen);
        Winkel(bogen);
    });
}

// The tangent: the angle between -90° and 90°.
void frmWinkel::Option3_Click()
{
    rechne([this] {
        Beginn();
        Winkel(std::atan(Betrag.zahl()));
    });
}

// The cotangent: the angle between 0° and 180°, 90° for 0.
void frmWinkel::Option4_Click()
{
    rechne([this] {
        Beginn();
        // With 1 as the first argument, atan2 keeps the angle in (0, π): −1 gives 135°.
        Winkel(std::atan2(1.0, Betrag.zahl()));
    });
}
