// The oversizing assessment, driven as a user does: typing, the two buttons
// and the window's own menu bar; and its four explanation windows.
#include "ablauf.h"
#include "fenster.h"
#include "fenstertest.h"
#include "frmGroseKAInfo3.h"
#include "frmGroseKAInfo5.h"
#include "frmgroseKA.h"
#include "frmgroseKAInfo1.h"
#include "frmgroseKAInfo2.h"
#include "mdlInternet.h"
#include "testhilfe.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {
// Every failing run in fehler expects this reset text in its message, combined with the error
// description by eingabefehlerText.
const QString zurueck = QStringLiteral("Tippfehler - Alle Eingabewerte werden zurückgesetzt");
// Verdict shown in red when some investment is not eligible; faehig below is the text for the
// opposite case, and both are compared with Label5_0.
const QString nichtFaehig =
    QStringLiteral("Nach dem ersten Anschein nicht gebühren- und beitragsfähiger Investaufwand!");
const QString faehig = QStringLiteral("Investkosten sind dem ersten Anschein nach gebühren- und beitragsfähig!");
// Prefixes of the three warning messages; berechnung_data appends each one's detail after ":  | "
// to build the full text.
const QString warnung1 = QStringLiteral("Vielleicht ein Problem!");
const QString warnung2 = QStringLiteral("Meist kein Problem!");
const QString warnung3 = QStringLiteral("Kein Problem!");
// Red marks a negative existing reserve and a not-eligible verdict; pink is the background of the
// two not-eligible amount labels while N is not negative.
const QColor rot(255, 0, 0);
const QColor rosa(255, 192, 192);

// Reads the application palette so expected colours follow the running style rather than fixed
// values; it needs the QApplication that QTEST_MAIN creates.
QColor system(QPalette::ColorRole rolle)
{
    return QApplication::palette().color(rolle);
}

// The rows that disappear when the costs are eligible.
const char* const kostenzeilen[] = {
    "lblnichtGebührenfähigDM", "lblNichtGebührenfähigProzent", "Label1_11", "Label1_13", "Label2_0", "Label2_1",
    "lblKostenanteilBBNKDM",   "lblKostenanteilgebührenfähig", "lblBei1",   "lblBei2"};
// Object names of the four explanation windows that erklaerungsfenster opens up front and then
// checks one by one.
const char* const erklaerungen[] = {"frmgroseKAInfo1", "frmgroseKAInfo2", "frmGroseKAInfo3", "frmGroseKAInfo5"};
} // namespace

// The fields are empty until vorbereiten fills them from the shown window, so every slot that uses
// w, the input pointers or the label pointers relies on that having run first.
class TestGroseKA : public Fenstertest {
    Q_OBJECT

    QWidget* w = nullptr;
    // The six input boxes in on-screen order: built size, connected size, gross cost, exponent,
    // cost share in percent and permitted reserve in percent; eingaben returns them in this order.
    QLineEdit *E = nullptr, *A = nullptr, *K = nullptr, *d = nullptr, *p = nullptr, *z = nullptr;
    // The ten result labels plus the verdict; ergebnisse reads the ten in the same order as the
    // expected lists in beispiel, fehler_data and the names in berechnung_data.
    QLabel *R = nullptr, *Rp = nullptr, *Rz = nullptr, *Eg = nullptr, *KA = nullptr, *bei1 = nullptr;
    QLabel *KG = nullptr, *bei2 = nullptr, *N = nullptr, *Np = nullptr, *urteil = nullptr;

    QStringList ergebnisse() const
    {
        return {R->text(),    Rp->text(), Rz->text(),   Eg->text(), KA->text(),
                bei1->text(), KG->text(), bei2->text(), N->text(),  Np->text()};
    }
    QStringList eingaben() const { return {E->text(), A->text(), K->text(), d->text(), p->text(), z->text()}; }
    // True only if every cost row's visibility equals the argument; a single row that differs
    // gives false.
    bool kostenzeilenSichtbar(bool sichtbar) const
    {
        for (const char* n : kostenzeilen)
            if (kind<QWidget>(w, n)->isVisible() != sichtbar)
                return false;
        return true;
    }
    // Replaces the three typed inputs and presses "Berechnung"; the exponent, cost share and
    // reserve keep whatever they hold.
    void berechne(const QString& e, const QString& a, const QString& k)
    {
        ersetze(E, e);
        ersetze(A, a);
        ersetze(K, k);
        klicke(kind<QPushButton>(w, "Command1"));
    }
    // Menu commands are found by their action object names, such as "Hinweise", not by their
    // captions.
    QAction* menue(const char* name) { return kind<QAction>(w, name); }

    void vorbereiten() override
    {
        w = fenster::zeige<frmgroseKA>();
        QVERIFY(w);
        E = kind<QLineEdit>(w, "TxtEWKAreal");
        A = kind<QLineEdit>(w, "txtAnschlußEW");
        K = kind<QLineEdit>(w, "txtBruttoGKKA");
        d = kind<QLineEdit>(w, "txtDdeggesKA");
        p = kind<QLineEdit>(w, "txtKostenanteilBBNKProzent");
        z = kind<QLineEdit>(w, "txtzulReserveProzent");
        R = kind<QLabel>(w, "lblvorhReserveEW");
        Rp = kind<QLabel>(w, "lblvorhReserveProzent");
        Rz = kind<QLabel>(w, "lblzulReserveEW");
        Eg = kind<QLabel>(w, "lblAusbaugrößeGebührenfähig");
        KA = kind<QLabel>(w, "lblKostenanteilBBNKDM");
        bei1 = kind<QLabel>(w, "lblBei1");
        KG = kind<QLabel>(w, "lblKostenanteilgebührenfähig");
        bei2 = kind<QLabel>(w, "lblBei2");
        N = kind<QLabel>(w, "lblnichtGebührenfähigDM");
        Np = kind<QLabel>(w, "lblNichtGebührenfähigProzent");
        urteil = kind<QLabel>(w, "Label5_0");
    }

private slots:
    void initTestCase()
    {
        // The explanation windows, opened here by their names.
        fenster::registriere({fenster::eintrag<frmgroseKAInfo1>(), fenster::eintrag<frmgroseKAInfo2>(),
                              fenster::eintrag<frmGroseKAInfo3>(), fenster::eintrag<frmGroseKAInfo5>()});
    }

    // An eligible plant hides the cost rows; nothing else moves or widens.
    void lage_data()
    {
        spalten();
        // The same expected geometry is appended to both rows, so hiding the cost rows may change
        // only lblBei1's visibility and not move or widen these widgets.
        const QString bleibt = lagen<frmgroseKA>("TxtEWKAreal txtzulReserveProzent Beispiel Command1 Label5_0 Shape2");
        reihe("kostenzeilen gezeigt", "Beispiel!", "lblBei1.visible=true;" + bleibt);
        // E = 30, A = 24, K = 10 is the "N genau 0" case, which is eligible and therefore hides
        // the cost rows.
        reihe("kostenzeilen verborgen", "TxtEWKAreal=30;txtAnschlußEW=24;txtBruttoGKKA=10;Command1!",
              "lblBei1.visible=false;" + bleibt);
    }
    void lage() { zeile<frmgroseKA>(); }

    void designzustand()
    {
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Nicht gebührenfähiger Aufwand infolge Überdimensionierung bei einer Kläranlage"));
        // Constants start as exponent 0,7, cost share 30 and reserve 20; the three typed inputs
        // start empty.
        QCOMPARE(eingaben(), (QStringList{"", "", "", "0,7", "30", "20"}));
        QCOMPARE(ergebnisse(), QStringList(10, QString()));
        QCOMPARE(urteil->text(), QStringLiteral("nicht beitrags- oder gebührenfähiger Aufwand"));
        QCOMPARE(urteil->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(urteil->font().bold());
        QCOMPARE(urteil->font().pointSize(), 12);
        // Each result label shares the same tooltip-base background, fill, right alignment and a
        // non-empty accessible description.
        for (QLabel* l : {R, Rp, Rz, Eg, KA, bei1, KG, bei2, N, Np}) {
            QCOMPARE(l->palette().color(QPalette::Window), system(QPalette::ToolTipBase));
            QVERIFY(l->autoFillBackground());
            QCOMPARE(l->alignment(), Qt::AlignRight | Qt::AlignVCenter);
            QVERIFY(!l->accessibleDescription().isEmpty());
        }
        QVERIFY(kostenzeilenSichtbar(true));
        QCOMPARE(kind<QPushButton>(w, "Beispiel")->text(), QStringLiteral("Beispiel"));
        QCOMPARE(kind<QPushButton>(w, "Command1")->text(), QStringLiteral("Berechnung"));
        QCOMPARE(kind<QLabel>(w, "Label1_0")->text(), QStringLiteral("realsierte Ausbaugröße der Kläranlage in TEW"));
        QCOMPARE(kind<QLabel>(w, "Label1_5")->text(), QStringLiteral("zulässige Anlagenreserve in % ( max. 20 %)"));
        QCOMPARE(kind<QLabel>(w, "Label1_11")->text(), kind<QLabel>(w, "Label1_13")->text());
        QCOMPARE(kind<QLabel>(w, "Label3")->text(), QStringLiteral("TEW = 1000 EW"));
        QCOMPARE(kind<QLabel>(w, "Label3")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QCOMPARE(kind<QLabel>(w, "Label4")->text(), QStringLiteral("Konstanten"));
        QCOMPARE(kind<QLabel>(w, "Label6")->text(),
                 QStringLiteral("Hier nur Abschätzung der Folgen aus einmaliger Aufwendung!"));
        QCOMPARE(kind<QLabel>(w, "Label7")->text(), QStringLiteral("Dorvent"));
        QCOMPARE(kind<QLabel>(w, "Label7")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(E->accessibleName(), QStringLiteral("realsierte Ausbaugröße der Kläranlage in TEW"));

        // The menu bar: five top-level commands in this order.
        QStringList leiste;
        // Reads the first menu bar found under the window; its actions must appear in exactly the
        // order listed.
        for (QAction* a : w->findChild<QMenuBar*>()->actions())
            leiste << a->objectName() + u'=' + a->text();
        QCOMPARE(leiste, (QStringList{"Hinweise=Problemstellung", "Verwendung=Verwendung", "Funktion=Funktion",
                                      "Urteil=Gerichtsurteil im Internet", "Problemlösung=Auch eine Lösung!"}));
    }

    // "Beispiel" fills in three inputs and computes; the constants stay.
    void beispiel()
    {
        klicke(kind<QPushButton>(w, "Beispiel"));
        // Worked example with E = 30, A = 15, K = 25,5: R = 30 − 15 = 15, Rp = 15/30 = 50 %, Rz =
        // 30 × 20 % = 6, Eg = 15 / 0,8 = 18,75, KA = 25,5 × 30 % = 7,65, KG = 7,65 ×
        // (18,75/30)^0,7 ≈ 5,51, N ≈ 2,14 and Np = 2,14 / 25,5 ≈ 8,4 %.
        QCOMPARE(ergebnisse(), (QStringList{"15,0 ", "50,0 ", "6,0 ", "18,8", "7,7 Mio € ", "30,0 TEW ", "5,5 Mio € ",
                                            "18,8 TEW ", "2,1 Mio € ", "8,4 % "}));
        // After the run the inputs are rewritten with one decimal and a trailing space, while the
        // exponent keeps "0,7" and the cost share reads "30,0" without a space.
        QCOMPARE(eingaben(), (QStringList{"30,0 ", "15,0 ", "25,5 ", "0,7", "30,0", "20,0 "}));
        QCOMPARE(N->palette().color(QPalette::Window), rosa);
        QCOMPARE(Np->palette().color(QPalette::Window), rosa);
        QCOMPARE(KG->palette().color(QPalette::Window), system(QPalette::ToolTipBase));
        QCOMPARE(R->palette().color(QPalette::WindowText), system(QPalette::WindowText));
        QCOMPARE(urteil->text(), nichtFaehig);
        QCOMPARE(urteil->palette().color(QPalette::WindowText), rot);
        QVERIFY(kostenzeilenSichtbar(true));
        // A successful run with a positive reserve raises no message box.
        QCOMPARE(boxen().size(), 0);

        // Changed constants are kept by the example.
        ersetze(z, QStringLiteral("10"));
        // The example does not reset z, so with z = 10 the permitted reserve becomes 30 × 10 / 100
        // = 3,0.
        klicke(kind<QPushButton>(w, "Beispiel"));
        QCOMPARE(z->text(), QStringLiteral("10,0 "));
        QCOMPARE(Rz->text(), QStringLiteral("3,0 "));
    }

    // E, A, K typed, "Berechnung": results, colours, verdict and warnings.
    void berechnung_data()
    {
        spalten();
        const QString ergebnisse = "lblvorhReserveEW lblvorhReserveProzent lblzulReserveEW lblAusbaugrößeGebührenfähig "
                                   "lblKostenanteilBBNKDM lblBei1 lblKostenanteilgebührenfähig lblBei2 "
                                   "lblnichtGebührenfähigDM lblNichtGebührenfähigProzent";
        // Colours compare by their name() strings, as the ".farbe" and ".grund" expectations are
        // text.
        const QString schwarz = system(QPalette::WindowText).name(), gelb = system(QPalette::ToolTipBase).name();
        // The reserve in red or not, the amount not eligible on pink or on yellow.
        const auto farben = [&](bool reserveRot, bool rosaHinterlegt) {
            const QString schrift = reserveRot ? rot.name() : schwarz, grund = rosaHinterlegt ? rosa.name() : gelb;
            return "lblvorhReserveEW.farbe=" + schrift + ";lblvorhReserveProzent.farbe=" + schrift
                   + ";lblnichtGebührenfähigDM.grund=" + grund + ";lblNichtGebührenfähigProzent.grund=" + grund;
        };
        // The verdict, its colour and the cost rows it hides.
        const auto urteil = [](bool gebuehrenfaehig) {
            // An eligible verdict uses the palette's button text colour, not black, and hides
            // every cost row; otherwise the verdict is red and the rows show.
            QStringList z{"Label5_0=" + (gebuehrenfaehig ? faehig : nichtFaehig),
                          "Label5_0.farbe=" + (gebuehrenfaehig ? system(QPalette::ButtonText) : rot).name()};
            for (const char* n : kostenzeilen)
                z << QString::fromUtf8(n) + ".visible=" + (gebuehrenfaehig ? "false" : "true");
            return z.join(u';');
        };
        const auto neu = [&](const char* n, const QString& eak, const QString& ergebnis, bool reserveRot,
                             bool rosaHinterlegt, bool gebuehrenfaehig, const QStringList& warnungen = {}) {
            // The "a;b;c" string is split over the three input names, and then "Berechnung" is
            // pressed.
            const QString schritte = je("TxtEWKAreal txtAnschlußEW txtBruttoGKKA", eak) + ";Command1!";
            reihe(n, schritte,
                  je(ergebnisse, ergebnis) + u';' + farben(reserveRot, rosaHinterlegt) + u';' + urteil(gebuehrenfaehig),
                  warnungen);
        };
        // "A = E" and "A > E" expect all three in this order; the other rows expect none.
        const QStringList alle{warnung1 + ":  | Anschlußgrad ist >= Anlagenkapazität!",
                               warnung2 + ":  | Gewählte zulässige Reserve ist größer oder gleich vorhandener Reserve!",
                               warnung3 + ":  | Aufwendungen sind dem ersten Anschein nach gebührenfähig!"};
        // With A = 9: R = 21, Rp = 70 %, Eg = 9 / 0,8 = 11,25, KG ≈ 7,65 × 0,375^0,7 ≈ 3,85, N ≈
        // 3,80 and Np ≈ 14,9 %, so N is shown on pink and the plant is not eligible.
        neu("Anschluss 9", "30;9;25,5",
            "21,0 ;70,0 ;6,0 ;11,3;7,7 Mio € ;30,0 TEW ;3,9 Mio € ;11,3 TEW ;3,8 Mio € ;14,9 % ", false, true, false);
        // The eligible size exceeds the built one: N is negative, all three
        // warnings, and the amounts end as zero.
        neu("A = E", "30;30;25,5", "0,0 ;0,0 ;6,0 ;37,5;7,7 Mio € ;30,0 TEW ;8,9 Mio € ;37,5 TEW ;0,0 Mio € ;0,0 % ",
            false, false, true, alle);
        // A = 36 gives R = −6 in red and Eg = 45, so KG ≈ 10,2 exceeds KA and the negative N shows
        // as 0,0.
        neu("A > E", "30;36;25,5",
            "-6,0 ;-20,0 ;6,0 ;45,0;7,7 Mio € ;30,0 TEW ;10,2 Mio € ;45,0 TEW ;0,0 Mio € ;0,0 % ", true, false, true,
            alle);
        // Permitted reserve equal to the existing one: N is exactly 0.
        neu("N genau 0", "30;24;10", "6,0 ;20,0 ;6,0 ;30,0;3,0 Mio € ;30,0 TEW ;3,0 Mio € ;30,0 TEW ;0,0 Mio € ;0,0 % ",
            false, true, true);
        // N is a little below zero and rounds to zero: shown without a
        // minus sign, so no warning 2 or 3, and pink.
        neu("N rundet auf 0", "30;24,02;10",
            "6,0 ;19,9 ;6,0 ;30,0;3,0 Mio € ;30,0 TEW ;3,0 Mio € ;30,0 TEW ;0,0 Mio € ;0,0 % ", false, true, true);
    }
    void berechnung() { zeile<frmgroseKA>(); }

    // Inputs are shown rounded to one decimal after a run, and the next run
    // computes with what they show; thousands points read back.
    void gerundeteEingaben()
    {
        // A = 15,04 gives Rp = 14,96 / 30 ≈ 49,9 %, but A is shown as "15,0 ", so the second press
        // reads 15 and gives 50,0.
        berechne(QStringLiteral("30"), QStringLiteral("15,04"), QStringLiteral("25,5"));
        QCOMPARE(A->text(), QStringLiteral("15,0 "));
        QCOMPARE(Rp->text(), QStringLiteral("49,9 "));
        klicke(kind<QPushButton>(w, "Command1"));
        QCOMPARE(Rp->text(), QStringLiteral("50,0 "));

        // The second press reads "1.234,6 " and "617,3 " back with their thousands points: R =
        // 617,3, Eg = 771,6, KA = 300 and KG ≈ 215,9, so N ≈ 84,1.
        berechne(QStringLiteral("1234,56"), QStringLiteral("617,28"), QStringLiteral("1000"));
        QCOMPARE(E->text(), QStringLiteral("1.234,6 "));
        QCOMPARE(K->text(), QStringLiteral("1.000,0 "));
        klicke(kind<QPushButton>(w, "Command1"));
        QCOMPARE(bei1->text(), QStringLiteral("1.234,6 TEW "));
        QCOMPARE(R->text(), QStringLiteral("617,3 "));
        QCOMPARE(N->text(), QStringLiteral("84,1 Mio € "));
        QCOMPARE(d->text(), QStringLiteral("0,7"));
        QCOMPARE(boxen().size(), 0);
    }

    // Red and pink are never taken back by a later run.
    void farbenBleiben()
    {
        // A > E turns the reserve red and leaves N on the default background because N is
        // negative; the three warnings are cleared next.
        berechne(QStringLiteral("30"), QStringLiteral("36"), QStringLiteral("25,5"));
        QCOMPARE(R->palette().color(QPalette::WindowText), rot);
        QCOMPARE(N->palette().color(QPalette::Window), system(QPalette::ToolTipBase));
        boxen().clear();
        // The example's reserve is positive, yet R and Rp stay red and the amounts turn pink,
        // which shows that colours are only ever set, never reset.
        klicke(kind<QPushButton>(w, "Beispiel"));
        QCOMPARE(R->text(), QStringLiteral("15,0 "));
        QCOMPARE(R->palette().color(QPalette::WindowText), rot);
        QCOMPARE(Rp->palette().color(QPalette::WindowText), rot);
        QCOMPARE(N->palette().color(QPalette::Window), rosa);
        QVERIFY(kostenzeilenSichtbar(true));
        // A = E triggers all three warnings; N keeps its pink background from the example run.
        berechne(QStringLiteral("30"), QStringLiteral("30"), QStringLiteral("25,5"));
        QCOMPARE(N->palette().color(QPalette::Window), rosa);
        QCOMPARE(Np->palette().color(QPalette::Window), rosa);
        QCOMPARE(boxen().size(), 3);
    }

    // Any runtime error: the inputs are reset, the message shown, nothing
    // recomputed; results written before the failing step stay.
    void fehler_data()
    {
        // Uses its own columns instead of spalten, because each row drives the window directly
        // through berechne.
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("zul");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QStringList>("ergebnis");
        // Nothing converts, so no result is written; the ten labels stay empty.
        QTest::newRow("leer") << ""
                              << ""
                              << ""
                              << ""
                              << "Typen unverträglich" << QStringList(10, QString());
        // Results written before the failure stay raw and unformatted. Eg = A / (1 − z/100), e.g.
        // 15 / 0,8 = 18,75, so z = 100 divides 15 by zero, after Rz = 30 × 100 / 100 = 30.
        QTest::newRow("z = 100") << "30"
                                 << "15"
                                 << "25,5"
                                 << "100"
                                 << "Division durch Null"
                                 << QStringList{"15", "50", "30", "", "7,65", "", "", "", "", ""};
        // Eg is 0 and step 7 divides by it; lblBei1 and lblBei2 were already
        // formatted.
        QTest::newRow("A = 0") << "30"
                               << "0"
                               << "25,5"
                               << ""
                               << "Division durch Null"
                               << QStringList{"30", "100", "6", "0", "7,65", "30,0 ", "", "0,0 ", "", ""};
        // K = 0 makes KA, KG and N zero, so Np = 0/0; a zero divided by zero is reported as
        // "Überlauf", while a non-zero value divided by zero gives "Division durch Null".
        QTest::newRow("K = 0") << "30"
                               << "15"
                               << "0"
                               << ""
                               << "Überlauf"
                               << QStringList{"15", "50", "6", "18,75", "0", "30,0 ", "0", "18,8 ", "0", ""};
        // The letter in K fails after R, Rp and Rz are written but before Eg, even though Eg does
        // not use K.
        QTest::newRow("Buchstaben") << "30"
                                    << "15"
                                    << "x"
                                    << ""
                                    << "Typen unverträglich"
                                    << QStringList{"15", "50", "6", "", "", "", "", "", "", ""};
        // A negative built size: a negative base to the power 0,7.
        QTest::newRow("E negativ") << "-30"
                                   << "15"
                                   << "25,5"
                                   << ""
                                   << "Ungültiger Prozeduraufruf oder ungültiges Argument"
                                   << QStringList{"-45", "150", "-6", "18,75", "7,65", "-30,0 ", "", "18,8 ", "", ""};
        // 100 x R overflows before the division by E = 0.
        QTest::newRow("E 0, A 1E308") << "0"
                                      << "1E308"
                                      << "25,5"
                                      << ""
                                      << "Überlauf" << QStringList{"-1E+308", "", "", "", "", "", "", "", "", ""};
    }
    // zul is applied before the run when given; otherwise z keeps its default of 20.
    void fehler()
    {
        QFETCH(QString, e);
        QFETCH(QString, a);
        QFETCH(QString, k);
        QFETCH(QString, zul);
        QFETCH(QString, beschreibung);
        QFETCH(QStringList, ergebnis);
        if (!zul.isEmpty())
            ersetze(z, zul);
        berechne(e, a, k);
        QCOMPARE(ergebnisse(), ergebnis);
        // The reset restores the constants as well, so even a z of 100 returns to 20.
        QCOMPARE(eingaben(), (QStringList{"0", "0", "0", "0,7", "30", "20"}));
        QCOMPARE(boxen().size(), 1);
        // Exactly one box, with the "Eingabefehler" title and style 0; the verdict keeps its
        // design text.
        QCOMPARE(boxen()[0].text, eingabefehlerText(beschreibung, zurueck));
        QCOMPARE(boxen()[0].titel, QStringLiteral("Eingabefehler"));
        QCOMPARE(boxen()[0].stil, 0);
        QCOMPARE(urteil->text(), QStringLiteral("nicht beitrags- oder gebührenfähiger Aufwand"));

        // Right after the reset E is 0: 0/0, and the message again.
        klicke(kind<QPushButton>(w, "Command1"));
        QCOMPARE(boxen().size(), 2);
        // After the reset E = A = 0, so R = 0 and Rp = 0 × 100 / 0 is 0/0, giving "Überlauf"
        // again.
        QCOMPARE(boxen()[1].text, eingabefehlerText("Überlauf", zurueck));
        QCOMPARE(R->text(), QStringLiteral("0"));
    }

    // Each menu command closes the other explanation windows first, so one
    // is open at a time, and it opens fresh at the top of its text.
    void erklaerungsfenster_data()
    {
        QTest::addColumn<QString>("menuepunkt");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QStringList>("enthaelt");
        // Each row names the menu action, the window it must leave open, and that window's title,
        // fixed size and text fragments.
        QTest::newRow("Problemstellung") << "Hinweise"
                                         << "frmgroseKAInfo1"
                                         << "Anwendungshinweise" << QSize(695, 291)
                                         << QStringList{"12,75 Mio €", "2,1 Mio €", "20 %", "Dizazo", "Dorvent"};
        QTest::newRow("Funktion") << "Funktion"
                                  << "frmgroseKAInfo2"
                                  << "Wie rechnet das Programm?" << QSize(695, 375)
                                  << QStringList{"„Beispiel“", "18.750 EW", "6,0 TEW",   "0,7",
                                                 "7,65 Mio €", "5,5 Mio €", "2,1 Mio €", "8,4 %"};
        QTest::newRow("Auch eine Lösung!")
            << "Problemlösung"
            << "frmGroseKAInfo3"
            << "Ein Vorschlag!" << QSize(695, 375)
            << QStringList{mdlInternet::Link::Gerichtsurteil, "„Gerichtsurteil im Internet“", "interdisziplinär"};
        QTest::newRow("Verwendung") << "Verwendung"
                                    << "frmGroseKAInfo5"
                                    << "Zweck des Programmes" << QSize(695, 213)
                                    << QStringList{"Plausibilitätsprüfung", "keinesfalls rechtssicher"};
    }
    void erklaerungsfenster()
    {
        QFETCH(QString, menuepunkt);
        QFETCH(QString, fenster);
        QFETCH(QString, titel);
        QFETCH(QSize, groesse);
        QFETCH(QStringList, enthaelt);
        // All four open at first, as if opened some other way.
        for (const char* f : erklaerungen)
            fenster::zeige(QString::fromUtf8(f));
        menue(menuepunkt.toUtf8().constData())->trigger();
        for (const char* f : erklaerungen)
            QCOMPARE(fenster::offen(QString::fromUtf8(f)) != nullptr, fenster == QString::fromUtf8(f));
        QWidget* info = fenster::offen(fenster);
        QVERIFY(info->isVisible());
        QCOMPARE(info->windowTitle(), titel);
        QCOMPARE(info->size(), groesse);

        // All four explanation windows keep their text in a child named Text1.
        auto* Text1 = kind<QPlainTextEdit>(info, "Text1");
        const QString text = Text1->toPlainText();
        for (const QString& teil : enthaelt)
            QVERIFY2(text.contains(teil), qPrintable(teil));
        // The text has no "DM", no carriage returns and no line longer than 110 characters.
        QVERIFY(!text.contains(QStringLiteral("DM")));
        QVERIFY(!text.contains(u'\r'));
        for (const QString& zeile : text.split(u'\n'))
            QVERIFY2(zeile.size() <= 110, qPrintable(zeile));
        QVERIFY(Text1->isReadOnly());
        QCOMPARE(Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(Text1->font().family(), QStringLiteral("Arial"));
        QCOMPARE(Text1->font().pointSize(), 9);
        QCOMPARE(Text1->palette().color(QPalette::Base), system(QPalette::ToolTipBase));
        QCOMPARE(Text1->palette().color(QPalette::Text), system(QPalette::ButtonText));

        // Scrolled down and chosen again: a fresh window at the top.
        Text1->moveCursor(QTextCursor::End);
        // Lets the cursor move and the scroll take effect before the command is chosen again.
        QCoreApplication::processEvents();
        menue(menuepunkt.toUtf8().constData())->trigger();
        // Deletes any window the command scheduled for deletion, so fenster::offen finds the newly
        // opened one rather than the old instance.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        info = fenster::offen(fenster);
        QCOMPARE(kind<QPlainTextEdit>(info, "Text1")->textCursor().position(), 0);
        QCOMPARE(kind<QPlainTextEdit>(info, "Text1")->verticalScrollBar()->value(), 0);
        // The explanation menus open no link; only the court ruling command does.
        QVERIFY(umgebung->links.links.isEmpty());
        QCOMPARE(boxen().size(), 0);
    }

    // The court ruling goes to the opener; no window is closed.
    void gerichtsurteil_data()
    {
        spalten();
        // Funktion first opens the second explanation window; the ruling command then records its
        // link while both windows stay open.
        reihe("gerichtsurteil", "#menü=Funktion;#menü=Gerichtsurteil im Internet",
              "#link=" + mdlInternet::Link::Gerichtsurteil + u';' + offen({"frmgroseKA", "frmgroseKAInfo2"}));
    }
    void gerichtsurteil() { zeile<frmgroseKA>(); }

    // Large plants: the sizes in TEW and the amounts in Mio € in sight whole.
    void grosseWerte_data()
    {
        spalten();
        const QString alle = "lblvorhReserveEW lblAusbaugrößeGebührenfähig lblKostenanteilBBNKDM lblBei1 "
                             "lblKostenanteilgebührenfähig lblBei2 lblnichtGebührenfähigDM TxtEWKAreal";
        // With E = 1000 and A = 500: R = 500, Eg = 500 / 0,8 = 625, and the amounts stay those of
        // K = 25,5.
        reihe("1000 TEW", "TxtEWKAreal=1000;txtAnschlußEW=500;txtBruttoGKKA=25,5;Command1!",
              ganz(alle, "500,0 ;625,0;7,7 Mio € ;1.000,0 TEW ;5,5 Mio € ;625,0 TEW ;2,1 Mio € ;1.000,0 "));
        // K = 2500 gives KA = 750 and KG ≈ 750 × 0,625^0,7 ≈ 539,7, leaving N ≈ 210,3; the checked
        // labels must show these values in full.
        reihe("10 000 TEW, 2500 Mio €", "TxtEWKAreal=10000;txtAnschlußEW=5000;txtBruttoGKKA=2500;Command1!",
              ganz(alle + " txtBruttoGKKA", "5.000,0 ;6.250,0;750,0 Mio € ;10.000,0 TEW ;539,7 Mio € ;6.250,0 TEW ;"
                                            "210,3 Mio € ;10.000,0 ;2.500,0 "));
    }
    void grosseWerte() { zeile<frmgroseKA>(); }
};

// QTEST_MAIN creates the QApplication whose palette system() reads and runs the slots of
// TestGroseKA.
QTEST_MAIN(TestGroseKA)
#include "tst_frmgroseKA.moc"
