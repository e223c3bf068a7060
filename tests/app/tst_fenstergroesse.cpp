// A window keeps its size at ordinary values: a result written first as its
// plain number text and then formatted widens nothing, controls shown again
// are no growth, and typing a value key by key moves the window's edge at
// most once.
#include "ablauf.h"
#include "hauptfenster.h"

#include <QMainWindow>

class TestFenstergroesse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        delete neuesHauptfenster(); // registers the window table
    }

    // The window, the steps before, the steps whose sizes are watched, and
    // how often the size may change during them.
    void groesse_data()
    {
        QTest::addColumn<QString>("fenstername");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<int>("aenderungen");
        // Builds one step per character, so each key is a step of its own: tippe("txtEW", "25")
        // gives "txtEW+2;txtEW+5".
        const auto tippe = [](const QString& box, const QString& text) {
            QStringList s;
            for (const QChar c : text)
                s << box + u'+' + c;
            return s.join(u';');
        };
        // The index row runs this sequence once before the sizes are watched, so the sizes seen
        // are those of the second to fourth run.
        const QString index = "txtAusschreibungsjahr+1992;txtIkAusschreibung+1000.000;cmdIK!";
        QTest::newRow("kreis, fläche 1") << "frmKreis"
                                         << ""
                                         << "txtFläche+1" << 0;
        QTest::newRow("euro, brutto 10") << "frmEuro"
                                         << ""
                                         << "BruttoEuro+10" << 0;
        QTest::newRow("pumpe, 100 m³/h") << "frmEnergiePW"
                                         << ""
                                         << "txtQm3h+100" << 0;
        QTest::newRow("gefälle gegeben, 1 : 300") << "frmGefaelle_gegeben"
                                                  << "txtDN=300"
                                                  << "txtHL+300" << 0;
        QTest::newRow("schlamm, 3 % TS") << "frmSchlamm"
                                         << ""
                                         << "txtTS=3" << 0;
        QTest::newRow("becken, neigung 0,35") << "frmPyramidenstumpf"
                                              << ""
                                              << "txtGefälleAbsolut=0,35" << 0;
        QTest::newRow("index, drei neue jahre") << "frmIndex"
                                                << "OptKA!;" + index << index + u';' + index + u';' + index << 0;
        const QString gesucht = "txtDN=300;txtls=100;Command1!";
        QTest::newRow("gefälle gesucht, dreimal neu")
            << "frmGefaelle_gesucht" << gesucht << gesucht + u';' + gesucht + u';' + gesucht << 0;
        // These two rows type a long value key by key and allow one change, the edge moving once
        // while the value is typed.
        QTest::newRow("euro in DM, brutto getippt") << "frmEuro"
                                                    << "Option1!" << tippe("BruttoEuro", "1234567,89") << 1;
        QTest::newRow("einwohner getippt") << "frmEW"
                                           << "txtEW=" << tippe("txtEW", "2500000") << 1;
    }
    void groesse()
    {
        QFETCH(QString, fenstername);
        QFETCH(QString, vorher);
        QFETCH(QString, schritte);
        QFETCH(int, aenderungen);
        Testumgebung umgebung;
        // The guard calls alleSchliessen even when a check returns early from the test.
        const auto schliessen = qScopeGuard([] { alleSchliessen(); });
        QWidget* w = fenster::zeige(fenstername);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The steps before run without being watched; SkipEmptyParts turns an empty vorher into no
        // steps at all.
        ablauf(w, vorher.split(u';', Qt::SkipEmptyParts));
        ruhe();
        // Starts with the size after the steps before and adds a size only when it differs from
        // the last one: sizes A, B, A give three entries and so two changes.
        QList<QSize> groessen{w->size()};
        for (const QString& s : schritte.split(u';')) {
            // Each step runs on its own, so the size is read once per step, and a change undone
            // within one step is not seen.
            ablauf(w, {s});
            ruhe();
            if (w->size() != groessen.last())
                groessen << w->size();
        }
        // The number of changes is the count of entries beyond the first; a failure prints all the
        // sizes.
        QVERIFY2(groessen.size() - 1 <= aenderungen, qPrintable(QDebug::toString(groessen)));
    }
};

QTEST_MAIN(TestFenstergroesse)
#include "tst_fenstergroesse.moc"
