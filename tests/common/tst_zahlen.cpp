// Reading numbers from German text, the plain number text, the result
// patterns and Currency rounding.
#include "laufzeitfehler.h"
#include "rechnen.h"
#include "zahlen.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

// Registering Fehler as a metatype lets it serve as a QTest data column and be read back with
// QFETCH in the error tables below.
Q_DECLARE_METATYPE(Fehler)

class TestZahlen : public QObject {
    Q_OBJECT

private slots:
    void lesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        // Every row is checked in both directions: the text must read to this value, and istZahl
        // must accept the same text.
        QTest::newRow("ganz") << "200" << 200.0;
        QTest::newRow("komma") << "2,5" << 2.5;
        // The dot is the thousands separator, so "1.200" reads as twelve hundred, not one point
        // two.
        QTest::newRow("tausenderpunkt") << "1.200" << 1200.0;
        // Formatted output, with grouping and a trailing blank, reads back as a number, so a shown
        // result can be typed in again.
        QTest::newRow("formatiert") << "1.234,568 " << 1234.568;
        QTest::newRow("blanks und vorzeichen") << "  -0,75 " << -0.75;
        QTest::newRow("plus") << "+3" << 3.0;
        // A separator with no digits after it is accepted, so text typed halfway through still
        // counts as a number: "2," gives 2.
        QTest::newRow("halb getippt: komma am ende") << "2," << 2.0;
        QTest::newRow("halb getippt: punkt am ende") << "1." << 1.0;
        QTest::newRow("nur nachkomma") << ",5" << 0.5;
        QTest::newRow("exponent") << "1E-06" << 1e-6;
        QTest::newRow("exponent mit komma") << "1,5E+15" << 1.5e15;
        QTest::newRow("null") << "0" << 0.0;
        // Minus zero compares equal to 0.0 under QCOMPARE, so this row checks that the text is
        // accepted, not which sign the zero has.
        QTest::newRow("minus null") << "-0" << 0.0;
    }
    void lesen()
    {
        QFETCH(QString, text);
        QFETCH(double, wert);
        QCOMPARE(zahl(text), wert);
        QVERIFY(istZahl(text));
    }

    void lesenFehler_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Fehler>("fehler");
        // Every malformed text gives Fehler::Typen, whether it is empty, a lone sign or separator,
        // or has letters or inner blanks.
        QTest::newRow("leer") << "" << Fehler::Typen;
        QTest::newRow("nur blanks") << "   " << Fehler::Typen;
        QTest::newRow("minus") << "-" << Fehler::Typen;
        QTest::newRow("komma") << "," << Fehler::Typen;
        QTest::newRow("punkt") << "." << Fehler::Typen;
        QTest::newRow("buchstaben") << "12a" << Fehler::Typen;
        QTest::newRow("zwei kommas") << "1,2,3" << Fehler::Typen;
        QTest::newRow("dezimalpunkt nach komma") << "1,2.5" << Fehler::Typen;
        QTest::newRow("exponent ohne ziffern") << "1E" << Fehler::Typen;
        QTest::newRow("blank in der zahl") << "1 2" << Fehler::Typen;
        QTest::newRow("einheit") << "5 %" << Fehler::Typen;
        // A well-formed number beyond the double range is told apart from a malformed one: it
        // gives Ueberlauf, not Typen.
        QTest::newRow("zu gross") << "1E400" << Fehler::Ueberlauf;
    }
    void lesenFehler()
    {
        QFETCH(QString, text);
        QFETCH(Fehler, fehler);
        try {
            zahl(text);
            // QFAIL is reached only if zahl returns normally; when it throws, the catch compares
            // the error kind instead.
            QFAIL("no error raised");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.art(), fehler);
        }
        // istZahl must reject every text that zahl refuses, whatever the error kind.
        QVERIFY(!istZahl(text));
    }

    void zahlText_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("halb") << 0.5 << "0,5";
        QTest::newRow("ganz") << 200.0 << "200";
        QTest::newRow("negativ") << -2.25 << "-2,25";
        QTest::newRow("null") << 0.0 << "0";
        QTest::newRow("minus null") << -0.0 << "0";
        // The text keeps 15 significant digits: one third becomes "0," followed by fifteen threes.
        QTest::newRow("15 stellen") << 1.0 / 3.0 << "0,333333333333333";
        // 0.1 + 0.2 is 0.30000000000000004 as a double; rounded to 15 digits and with trailing
        // zeros dropped it reads "0,3".
        QTest::newRow("binaerrest") << 0.1 + 0.2 << "0,3";
        QTest::newRow("gross, noch fest") << 123456789012345.0 << "123456789012345";
        // These rows place the switch to exponent form: 123456789012345 stays fixed and 1e15 does
        // not; at the small end 0.00001 stays fixed and 0.000001 becomes "1E-06".
        QTest::newRow("1E+15") << 1e15 << "1E+15";
        QTest::newRow("gross mit stellen") << 1.5e20 << "1,5E+20";
        QTest::newRow("klein, noch fest") << 0.00001 << "0,00001";
        QTest::newRow("1E-06") << 0.000001 << "1E-06";
        QTest::newRow("sehr klein") << -2.5e-300 << "-2,5E-300";
        QTest::newRow("rundet auf 15 stellen") << 1128.37784777716 << "1128,37784777716";
    }
    void zahlText()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(::zahlText(wert), text);
        // Reading the expected text, writing it and reading it again must give the same value, so
        // zahlText output is always valid zahl input.
        QCOMPARE(zahl(text), zahl(::zahlText(zahl(text)))); // reads back
    }

    // inf and NaN have no plain text: an overflow, never a crash.
    void zahlTextUeberlauf_data()
    {
        QTest::addColumn<double>("wert");
        // Each of these values must throw Ueberlauf from zahlText rather than return any text.
        QTest::newRow("inf") << std::numeric_limits<double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    }
    void zahlTextUeberlauf()
    {
        QFETCH(double, wert);
        try {
            ::zahlText(wert);
            QFAIL("no overflow");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.art(), Fehler::Ueberlauf);
        }
    }

    void muster_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("ergebnis");
        // Patterns use "," for grouping and "." for decimals, while the output uses the German
        // signs; halves round away from zero, so 2,675 gives 2,68.
        QTest::newRow("halb weg von null") << "2,675"
                                           << "##,##0.00"
                                           << "2,68";
        QTest::newRow("0,125") << "0,125"
                               << "##,##0.00"
                               << "0,13";
        // A percent sign multiplies by 100 first: 0,0125 becomes 1,25 and rounds to "1,3 % ".
        QTest::newRow("prozent") << "0,0125"
                                 << "##,##0.0 % "
                                 << "1,3 % ";
        QTest::newRow("prozent 12,5") << "0,125"
                                      << "##,##0.0 % "
                                      << "12,5 % ";
        QTest::newRow("gruppen und blank") << "1234,5678"
                                           << "##,##0.000 "
                                           << "1.234,568 ";
        QTest::newRow("ganzzahl") << "29,777"
                                  << "##,##0"
                                  << "30";
        QTest::newRow("ganzzahl blank") << "1234567"
                                        << "##,##0 "
                                        << "1.234.567 ";
        // Text after the digit part, such as a unit and the trailing blank, is copied into the
        // result unchanged.
        QTest::newRow("einheit") << "7,65"
                                 << "##,##0.0 Mio € "
                                 << "7,7 Mio € ";
        QTest::newRow("TEW") << "30"
                             << "##,##0.0 TEW "
                             << "30,0 TEW ";
        QTest::newRow("negativ") << "-1234,5"
                                 << "##,##0.0"
                                 << "-1.234,5";
        // Negative halves also round away from zero: -0,05 gives -0,1.
        QTest::newRow("negativ halb") << "-0,05"
                                      << "##,##0.0"
                                      << "-0,1";
        // When a negative value rounds to zero, the minus sign is dropped: -0,04 gives "0,0 ", not
        // "-0,0 ".
        QTest::newRow("rundet auf null ohne minus") << "-0,04"
                                                    << "##,##0.0 "
                                                    << "0,0 ";
        QTest::newRow("null") << "0"
                              << "##,##0.0000 "
                              << "0,0000 ";
        QTest::newRow("uebertrag") << "9,9999"
                                   << "##,##0.000"
                                   << "10,000";
        // A carry can add a whole digit group: 999,96 rounds to 1000,0 and so gains a thousands
        // separator.
        QTest::newRow("uebertrag gruppe") << "999,96"
                                          << "##,##0.0"
                                          << "1.000,0";
        QTest::newRow("sechs stellen") << "0,1234565"
                                       << "##,##0.000000 "
                                       << "0,123457 ";
        QTest::newRow("klein") << "1E-06"
                               << "##,##0.00000 "
                               << "0,00000 ";
        // Rounds to zero with every digit beyond the kept decimals.
        QTest::newRow("klein, weniger stellen") << "0,005"
                                                << "##,##0.0"
                                                << "0,0";
        QTest::newRow("klein, negativ") << "-0,0018"
                                        << "##,##0.0"
                                        << "0,0";
        QTest::newRow("sehr klein") << "1E-06"
                                    << "##,##0.00 "
                                    << "0,00 ";
        QTest::newRow("sehr klein, ganzzahl") << "0,004"
                                              << "##,##0"
                                              << "0";
        // Patterns never switch to exponent form: 1,5E+20 is written out with all its digits and
        // groups.
        QTest::newRow("gross") << "1,5E+20"
                               << "##,##0"
                               << "150.000.000.000.000.000.000";
        QTest::newRow("formatierter text") << "1.234,568 "
                                           << "##,##0.0"
                                           << "1.234,6";
        // Text that does not read as a number is returned as it is, and empty text stays empty
        // even when the pattern ends in a blank.
        QTest::newRow("keine zahl bleibt") << "abc"
                                           << "##,##0.00"
                                           << "abc";
        QTest::newRow("leer bleibt") << ""
                                     << "##,##0.00 "
                                     << "";
    }
    void muster()
    {
        QFETCH(QString, text);
        QFETCH(QString, muster);
        QFETCH(QString, ergebnis);
        // This overload takes the value as text and reads it the way zahl does before applying the
        // pattern.
        QCOMPARE(format(text, muster), ergebnis);
    }

    // The double 2.675 is stored as 2.67499999...; rounding works on the
    // 15-digit decimal value, as the user sees it.
    void musterRundetDezimal()
    {
        QCOMPARE(format(2.675, QStringLiteral("##,##0.00")), QStringLiteral("2,68"));
        // 1.005 is stored slightly below 1.005 as well, yet it rounds up to 1,01, like 2.675
        // above.
        QCOMPARE(format(1.005, QStringLiteral("##,##0.00")), QStringLiteral("1,01"));
        QCOMPARE(format(0.0125, QStringLiteral("##,##0.0 % ")), QStringLiteral("1,3 % "));
    }

    void waehrung_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<double>("ergebnis");
        // Currency keeps four decimals: 1.23456 becomes 1.2346.
        QTest::newRow("vier stellen") << 1.23456 << 1.2346;
        QTest::newRow("gerade abwaerts") << 0.00125 * 10 << 0.0125; // exact: no rounding
        // Here the dropped part is exactly half a ten-thousandth, and ties go to the even digit:
        // 0.5 rounds down to 0.
        QTest::newRow("tie zu gerade 0") << 2.5e-5 * 2 << 0.0;      // 0.5 ten-thousandths
        QTest::newRow("tie zu gerade 2") << 1.5e-4 << 0.0002;
        // 2.5e-4 rounds down to 0.0002 as well, which differs from the half-away-from-zero rule
        // that format uses.
        QTest::newRow("tie zu gerade 2 (2,5)") << 2.5e-4 << 0.0002;
        QTest::newRow("negativ") << -1.23456 << -1.2346;
        // A whole value this large passes through unchanged.
        QTest::newRow("grenze") << 922337203685477.0 << 922337203685477.0;
    }
    void waehrung()
    {
        QFETCH(double, wert);
        QFETCH(double, ergebnis);
        QCOMPARE(::waehrung(wert), ergebnis);
    }

    void waehrungUeberlauf()
    {
        // Both signs of 1e15 and infinity lie beyond the currency range, and each must throw
        // Ueberlauf.
        for (double x : {1e15, -1e15, std::numeric_limits<double>::infinity()}) {
            try {
                ::waehrung(x);
                QFAIL("no overflow");
            } catch (const Laufzeitfehler& f) {
                QCOMPARE(f.art(), Fehler::Ueberlauf);
            }
        }
    }

    void rechnen_data()
    {
        // op picks the function in the switch of rechnen(): 0 teile, 1 hoch, 2 ln, any other exp;
        // column b is ignored by ln and exp.
        QTest::addColumn<int>("op");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<Fehler>("fehler");
        QTest::newRow("x/0") << 0 << 1.0 << 0.0 << Fehler::DivisionDurchNull;
        QTest::newRow("-x/0") << 0 << -1.0 << 0.0 << Fehler::DivisionDurchNull;
        // Zero divided by zero counts as Ueberlauf, while a nonzero value divided by zero counts
        // as DivisionDurchNull.
        QTest::newRow("0/0") << 0 << 0.0 << 0.0 << Fehler::Ueberlauf;
        // 1e300 / 1e-300 would be 1e600, which is beyond the double range.
        QTest::newRow("zu gross") << 0 << 1e300 << 1e-300 << Fehler::Ueberlauf;
        // A negative base with a fractional exponent, here the square root of -4, is an invalid
        // argument.
        QTest::newRow("wurzel negativ") << 1 << -4.0 << 0.5 << Fehler::UngueltigesArgument;
        // Zero raised to a negative power is reported as a division by zero.
        QTest::newRow("0 hoch negativ") << 1 << 0.0 << -1.0 << Fehler::DivisionDurchNull;
        QTest::newRow("potenz zu gross") << 1 << 10.0 << 400.0 << Fehler::Ueberlauf;
        QTest::newRow("ln 0") << 2 << 0.0 << 0.0 << Fehler::UngueltigesArgument;
        QTest::newRow("ln negativ") << 2 << -1.0 << 0.0 << Fehler::UngueltigesArgument;
        QTest::newRow("exp zu gross") << 3 << 1000.0 << 0.0 << Fehler::Ueberlauf;
    }
    void rechnen()
    {
        QFETCH(int, op);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(Fehler, fehler);
        try {
            switch (op) {
            case 0: rechnen::teile(a, b); break;
            case 1: rechnen::hoch(a, b); break;
            case 2: rechnen::ln(a); break;
            default: rechnen::exp(a); break;
            }
            QFAIL("no error raised");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.art(), fehler);
        }
    }

    void rechnenGueltig()
    {
        QCOMPARE(rechnen::hoch(-8.0, 3.0), -512.0); // whole exponents of negative bases are fine
        // A fractional exponent works for a positive base: 16 to the 0.5 is 4.
        QCOMPARE(rechnen::hoch(16.0, 0.5), 4.0);
        QCOMPARE(rechnen::teile(1.0, 4.0), 0.25);
    }

    // The number rules are German whatever locale the process runs in:
    // QApplication hands the user's locale to the C library.
    void gebietsschema_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("C") << QByteArray("C");
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8");
        QTest::newRow("en_US") << QByteArray("en_US.UTF-8");
    }
    void gebietsschema()
    {
        QFETCH(QByteArray, name);
        // The current C locale is saved first so that a failing row cannot leave a different
        // locale for the tests that follow.
        const QByteArray vorher = std::setlocale(LC_ALL, nullptr);
        // The scope guard restores the locale on every exit, including the early return that a
        // failed QVERIFY2 causes.
        const auto zurueck = qScopeGuard([&] { std::setlocale(LC_ALL, vorher.constData()); });
        // setlocale returns null when the named locale is not installed, and the row then fails
        // with a message naming the locale.
        QVERIFY2(std::setlocale(LC_ALL, name.constData()), name + " fehlt (tools/bauen erzeugt es)");
        // Each function is run once under the locale that was just set, so a result that depends
        // on the C library locale shows up as a wrong entry.
        const QStringList ist{::zahlText(zahl(QStringLiteral("0,05"))),
                              ::zahlText(zahl(QStringLiteral("1.234,5678E-2"))),
                              format(QStringLiteral("2,0833333"), QStringLiteral("##,##0.000")),
                              format(1234567.891, QStringLiteral("##,##0.00 ")),
                              ::zahlText(::waehrung(8.403361344)),
                              ::zahlText(zahl(QStringLiteral("1E-400"))),
                              QString::number(istZahl(QStringLiteral("1E400")))};
        // 1.234,5678E-2 is 12,345678; 8.403361344 rounds to currency 8,4034; 1E-400 reads as zero
        // without error; and istZahl of 1E400 is false, printed as "0".
        QCOMPARE(ist, (QStringList{"0,05", "12,345678", "2,083", "1.234.567,89 ", "8,4034", "0", "0"}));
    }

    void beschreibungen()
    {
        // Each error kind has a fixed German description, independent of the locale.
        QCOMPARE(Laufzeitfehler(Fehler::Typen).beschreibung(), QStringLiteral("Typen unverträglich"));
        QCOMPARE(Laufzeitfehler(Fehler::DivisionDurchNull).beschreibung(), QStringLiteral("Division durch Null"));
        QCOMPARE(Laufzeitfehler(Fehler::Ueberlauf).beschreibung(), QStringLiteral("Überlauf"));
        QCOMPARE(Laufzeitfehler(Fehler::UngueltigesArgument).beschreibung(),
                 QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"));
    }

    // A result is written as plain text, then re-read and formatted; no
    // result ever reads inf or nan.
    void schreiben()
    {
        QLabel l;
        QStringList gesehen;
        QLineEdit e;
        // Every change to the line edit is recorded, so the test sees each intermediate text as
        // well as the final one.
        QObject::connect(&e, &QLineEdit::textChanged, [&](const QString& t) { gesehen << t; });
        schreibe(&e, 1234.5678, QStringLiteral("##,##0.000 "));
        // With a pattern, the edit first receives the plain text and then the formatted text: two
        // separate changes.
        QCOMPARE(gesehen, (QStringList{"1234,5678", "1.234,568 "}));
        // Without a pattern the label shows the plain number text.
        schreibe(&l, 0.5);
        QCOMPARE(l.text(), QStringLiteral("0,5"));
        try {
            // Infinity with a pattern must throw Ueberlauf rather than show "inf".
            schreibe(&l, std::numeric_limits<double>::infinity(), QStringLiteral("##,##0.0"));
            QFAIL("no overflow");
        } catch (const Laufzeitfehler& f) {
            QCOMPARE(f.art(), Fehler::Ueberlauf);
        }
        // The failed write leaves the label with its previous text, "0,5".
        QCOMPARE(l.text(), QStringLiteral("0,5"));
    }
};

// QTEST_MAIN creates a QApplication here because QtWidgets is in use, which the QLabel and
// QLineEdit in schreiben() need.
QTEST_MAIN(TestZahlen)
#include "tst_zahlen.moc"
