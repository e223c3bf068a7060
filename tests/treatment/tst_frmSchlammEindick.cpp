// The thickening window, driven as a user does: typing, Enter, buttons.
#include "ablauf.h"
#include "frmSchlammEindick.h"

// Row tests of the thickening window. schritt and lies are handed to the row runner so that rows
// can set the printer's answer and read what was printed.
class TestSchlammEindick : public QObject {
    Q_OBJECT

    static void schritt(frmSchlammEindick* w, Testumgebung& u, const QString& s)
    {
        // Only the last digit is read, so "drucker=1" sets Ergebnis(1). Every other step goes to
        // the row runner.
        s.startsWith("drucker=") ? void(u.drucker.ergebnis = drucker::Ergebnis(s.back().digitValue()))
                                 : ::ablauf(w, {s});
    }
    static QString lies(frmSchlammEindick* w, Testumgebung& u, const QString& s)
    {
        QString seite = "seite=", auftrag = "auftrag=";
        for (const drucker::Seite& p : u.drucker.seiten) {
            // Each page adds its left and top margin, then its lines joined by '/'; with margins 3
            // and 5 this gives "seite=3 5 …".
            seite += QStringLiteral("%1 %2 ").arg(p.linksCm).arg(p.obenCm) + p.zeilen.join(u'/');
            auftrag += p.auftrag;
        }
        // Any other key reads the named control's state.
        return s.startsWith("seite=") ? seite : s.startsWith("auftrag=") ? auftrag : stand(w, {s})[0];
    }

private slots:
    // Steps of the row runner, "drucker=1" the printer's answer; besides the
    // controls, "seite=" is what was printed and "auftrag=" the job's name in
    // the print queue.
    void ablauf_data()
    {
        spalten();
        // The example: 1000 inhabitants, 5 % TS confirmed with Return, then a target of 25 %.
        const QString bsp = "txtEW+1000;txtTS+5;txtTS~Return;txtentTS+25;", z = "Tippfehler - Wert wird zurückgesetzt";
        // Seven lines of 55 underscores, each followed by '/', so the text after them in a row is
        // the first printed value.
        const QString seite = "seite=3 5 " + QStringList(7, QString(55, u'_')).join(u'/') + u'/';
        reihe("beim öffnen", "txtEW:2;txtda~",
              "lblTMta=0,00;txtTS.visible=false;lblSVred.visible=false;cmdDrucken.visible=true");
        reihe(
            "beispiel", bsp,
            je("txtTMtd lblTMkgh lblTMta txtSVm3d lblSVm3h lblSVm3a lblentm3h lblentm3d lblentm3a lblwasm3h lblwasm3d "
               "lblwasm3a lblSVred Label3.visible",
               "0,05;2,083;18,25;1,00;0,04;365,00;0,008;0,20;73,00;0,0;0,8;292,0;80,0;true"));
        // The design's size; the reduction in blue bold.
        reihe("größe und aussehen", bsp, "#breite=9660;#höhe=3075;lblSVred.farbe=#0000ff;lblSVred.fett=ja");
        // 1234 inhabitants give 0,06 t/d, and the yearly figure uses that rounded value: 0,06 ×
        // 365 = 21,90, not 22,52.
        reihe("t/a gerundet", "txtEW+1234", "txtTMtd=0,06;lblTMta=21,90");
        // A typed dry mass is computed back: 0,05 t/d at 50 g per inhabitant gives 1.000
        // inhabitants.
        reihe("trockenmasse", "txtTMtd+0,05",
              "txtEW=1.000;lblTMkgh=2,1;lblTMta=18,25;txtTS.visible=true;txtentTS.visible=false");
        reihe("enter ohne ziel", "txtEW+1000;txtTS+5;txtTS~Num+Enter",
              "txtSVm3d=1,00;txtentTS.visible=true;lblentm3d=;lblSVred=");
        reihe("ziel mit blank", "txtEW+1000;txtentTS: 5;txtTS+5;cmdTS!;txtentTS~", "lblentm3d=1,00;lblSVred=0,0");
        // A negative target is computed as given: −1,00 m³/d and a reduction of 200,0.
        reihe("negatives ziel", "txtEW+1000;txtentTS:-5;txtTS+5;txtTS~Return;txtentTS~",
              "lblentm3d=-1,00;lblwasm3d=;lblSVred=200,0");
        reihe("neue einwohner", "txtEW+1000;txtTS+5;txtTS~Return;txtEW+0;txtentTS+25", "lblSVred=-100,0");
        // A typed volume is computed back to TS: 2 m³/d gives 2,50 %.
        reihe("volumen zuerst", bsp + "txtSVm3d:2;txtSVm3d~", "txtTS=2,50;lblSVm3h=0,08;lblSVm3a=730,00;lblSVred=80,0");
        reihe("ziel 0", bsp + "txtentTS:;txtentTS+0", "txtentTS=0;lblSVred=80,0",
              {fehler(Fehler::DivisionDurchNull, z)});
        reihe("TS 0", "txtEW+1000;txtTS+0;txtTS~Return", "txtTS=;txtentTS.visible=false",
              {fehler(Fehler::DivisionDurchNull, "Tippfehler?")});
        reihe("g 0", "txtgEd:0;txtTMtd+1", "txtgEd=0;txtTMtd=0;lblTMkgh=41,7", {fehler(Fehler::DivisionDurchNull, z)});
        reihe("buchstabe", "txtEW+x", "txtEW=1;txtTS.visible=false", {fehler(Fehler::Typen, z)});
        // The dry mass per day is read, and multiplied, before the other box of its formula.
        reihe("t/d 1E303 vor g x", "txtgEd:x;txtTMtd:1E303;txtTMtd~", "txtTMtd=0", {fehler(Fehler::Ueberlauf, z)});
        reihe("t/d 1E400 vor TS x", "txtTMtd+1;txtTMtd:1E400;txtTS+x;txtTS~Return",
              "txtTS=", {fehler(Fehler::Ueberlauf, "Tippfehler?")});
        reihe("t/d 1E400 vor ziel x", "txtTMtd+1;txtTS+5;txtTS~Return;txtTMtd:1E400;txtentTS+x", "txtentTS=0",
              {fehler(Fehler::Ueberlauf, z)});
        reihe("t/d 1E400 vor volumen x", "txtTMtd+1;txtTMtd:1E400;txtSVm3d+x", "txtSVm3d=0",
              {fehler(Fehler::Ueberlauf, z)});
        const QString titel = "Schlammentwässerung - Eindickung - Zentrifugation - Trocknung";
        // With nothing computed, the blank form still prints, and the window title names the job.
        reihe("drucken vor jeder rechnung", "cmdDrucken!", seite + ";#titel=" + titel + ";auftrag=" + titel);
        reihe("drucken", "txtEW+1;txtSVm3d:1234,567;txtSVm3d~;cmdDrucken!", seite + "1.234,57;txtSVm3d=1234,567");
        reihe("drucken ändert nichts", "txtEW+200;txtTS+3;txtTS~Return;txtentTS+20;cmdDrucken!;txtentTS~",
              seite + "0,33;lblSVred=85,0");
        // With a printer answer other than Gedruckt, the recorder keeps no page and the message
        // box appears with style 48.
        reihe("kein drucker", "txtEW+1;txtSVm3d:7;drucker=1;cmdDrucken!",
              "txtSVm3d=7;seite=", {"Drucken: Drucken nicht möglich: kein Drucker eingerichtet. {48}"});
        reihe("auftrag scheitert", "drucker=2;cmdDrucken!",
              "seite=", {"Drucken: Drucken nicht möglich: der Druckauftrag ließ sich nicht ausführen. {48}"});
    }
    void ablauf() { zeile<frmSchlammEindick>({}, {schritt, lies}); }

    // Large plants: the yearly figures in sight whole, and numbers of ten
    // digits and more in the boxes once the focus has left them.
    void grosseWerte_data()
    {
        spalten();
        const QString bsp = "txtTS+5;txtTS~Return;txtentTS+25", jahr = "lblTMkgh lblTMta lblSVm3a lblentm3a lblwasm3a";
        reihe("zehnfach", "txtEW+10000;" + bsp, ganz(jahr, "20,833;182,50;3.650,00;730,00;2.920,0"));
        reihe("10 mio EW", "txtEW+10000000;" + bsp,
              ganz(jahr + " txtTMtd txtSVm3d lblSVm3h lblentm3h lblentm3d lblwasm3h lblwasm3d",
                   "20.833,333;182.500,00;3.650.000,00;730.000,00;2.920.000,0;500,00;10.000,00;416,67;83,333;"
                   "2.000,00;333,3;8.000,0"));
        // 1234567890 t/d at 50 g per inhabitant gives 24.691.357.800.000 inhabitants. After Tab,
        // the box shows its digits unformatted.
        reihe(
            "trockenmasse mit zehn stellen", "txtTMtd+1234567890;txtTMtd~Tab",
            ganz("txtEW txtTMtd lblTMkgh lblTMta", "24.691.357.800.000;1234567890;51.440.328.750,0;450.617.279.850,00")
                + ";txtTMtd.focus=false");
    }
    void grosseWerte() { zeile<frmSchlammEindick>({}, {schritt, lies}); }
};

QTEST_MAIN(TestSchlammEindick)
#include "tst_frmSchlammEindick.moc"
