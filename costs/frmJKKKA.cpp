/*
 * Works out a plant's yearly cost for a number of inhabitants. A click reads every input, computes
 * the capital costs, then the running costs, then their sum and the cost per cubic metre of
 * drinking water, writing each result into its labels. The three steps share fields: E and TWE
 * from the first are used by the later two, and BK and Ref by the last, so they must run in this
 * order. When a step fails, the message shows first and every input then returns to the default
 * set in the click handler.
 */
#include "frmJKKKA.h"

#include "ereignisse.h"
#include "fenster.h"
#include "texte.h"
#include "twips.h"
#include "zahlen.h"

#include <QIcon>

using namespace rechnen;

namespace {
const QString ganz = QStringLiteral("##,##0 ");
} // namespace

frmJKKKA::frmJKKKA(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/kleinklaeranlage.svg")));
    resize(twips(10485, 7050).expandedTo(minimumSizeHint()));
    fenster::designLage(this);

    ereignis::click(Command1, [this] { Command1_Click(); });
}

void frmJKKKA::Command1_Click()
{
    ereignis::fehlerblock(
        [this] {
            Refinanzierungskosten();
            Betriebskosten();
            Jahreskosten();
        },
        [this] {
            // With these defaults: E 4 and water 90 give 32.85 per inhabitant and 131.4 in all;
            // sludge 800 at price 18 gives SEK 57.6, and adding WK 90 gives BK 147.6; with IK 0,
            // JK is 147.6, or about 1.12 per m³.
            txtE->setText(QStringLiteral("4"));
            txtIK->setText(QStringLiteral("0"));
            txtNND->setText(QStringLiteral("30"));
            txtZins->setText(QStringLiteral("6"));
            txtFM->setText(QStringLiteral("0"));
            txtSchlammlEa->setText(QStringLiteral("800"));
            txtEK->setText(QStringLiteral("0"));
            txtSEKEurom3->setText(QStringLiteral("18"));
            txtTWlEd->setText(QStringLiteral("90"));
            txtWK->setText(QStringLiteral("90"));
        },
        texte::programmZurueck, texte::eingabefehler, ereignis::Reihenfolge::MeldungZuerst);
}

// Depreciation on the whole investment; interest on the unsubsidised part at
// half the rate, the average over the service life.
void frmJKKKA::Refinanzierungskosten()
{
    E.setzeText(txtE->text());
    NND.setzeText(txtNND->text());
    Z = zahl(txtZins->text()) / 2;
    FM.setzeText(txtFM->text());
    TW.setzeText(txtTWlEd->text());
    IK.setzeText(txtIK->text());

    // Daily litres per inhabitant become cubic metres a year: 90 x 365 / 1000 = 32.85.
    TWE = geprueft(TW.zahl() * 365) / 1000;
    TWa = geprueft(TWE * E.zahl());
    const double investition = IK.zahl();
    Abschreibung = teile(investition, NND.zahl());
    // With IK 10000, FM 40 and a typed rate of 6 (Z 3): 10000 x 0.6 x 3 / 100 = 180.
    Zinsen = geprueft(geprueft(investition * (1 - FM.zahl() / 100)) * Z) / 100;
    Ref = geprueft(Abschreibung + Zinsen);

    schreibe(lblTWm3Ea, TWE, ganz);
    schreibe(lblTWm3a, TWa, ganz);
    schreibe(lblDurchZins, Zinsen, ganz);
    schreibe(lblAbschreibung, Abschreibung, ganz);
    schreibe(lblRefEuroa, Ref, ganz);
    schreibe(Label36, Ref, ganz);
}

void frmJKKKA::Betriebskosten()
{
    EK.setzeText(txtEK->text());
    P.setzeText(txtSEKEurom3->text());
    WK.setzeText(txtWK->text());
    S.setzeText(txtSchlammlEa->text());

    const double anfall = S.zahl();
    Schlamm = geprueft(anfall * E.zahl()) / 1000;
    schreibe(lblSchlammm3a, Schlamm, QStringLiteral("##,##0.0"));
    // The same amount as Schlamm, grouped as cubic metres per inhabitant first; multiplied by the
    // price P it gives SEK.
    const double menge = geprueft(anfall / 1000 * E.zahl());
    SEK = geprueft(menge * P.zahl());
    const double energieUndSchlamm = geprueft(EK.zahl() + SEK);
    BK = geprueft(energieUndSchlamm + WK.zahl());

    schreibe(lblSEKEuroa, SEK, ganz);
    schreibe(lblBK, BK, ganz);
    schreibe(Label35, BK, ganz);
}

// Per cubic metre of drinking water: no household, or no water, divides by zero.
void frmJKKKA::Jahreskosten()
{
    JK = geprueft(BK + Ref);
    schreibe(lblJKEuroa, JK, ganz);
    JKm3 = teile(JK, geprueft(TWE * E.zahl()));
    schreibe(lblJKEurom3, JKm3, QStringLiteral("##,##0.00 "));
}
