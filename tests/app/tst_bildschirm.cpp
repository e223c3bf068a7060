// Every window of the table on the screen the test runs on (a desktop, a
// laptop's 1366 x 768, a desktop's scaled by two, see CMakeLists.txt): its
// frame lies inside the screen's available area when it opens and when it
// reveals the rest of its area, and every control can be reached, in sight
// or by scrolling. Where the window fits at its design place, its frame is
// there.
#include "bildschirm.h"
#include "fenster.h"
#include "hauptfenster.h"
#include "testhilfe.h"

#include <QMainWindow>
#include <QScreen>
#include <QWindow>

namespace {

QString ausserhalb(const QWidget* w)
{
    const QRect bereich = w->screen()->availableGeometry();
    if (bereich.contains(w->frameGeometry()))
        return {};
    return QDebug::toString(w->frameGeometry()) + " nicht in " + QDebug::toString(bereich);
}

} // namespace

class TestBildschirm : public QObject {
    Q_OBJECT

private slots:
    void fenster_data()
    {
        delete neuesHauptfenster(); // registers the window table
        QTest::addColumn<QString>("fenstername");
        for (const QString& n : fenster::namen())
            QTest::newRow(qPrintable(n)) << n;
    }
    void fenster()
    {
        QFETCH(QString, fenstername);
        Testumgebung umgebung;
        const auto schliessen = qScopeGuard([] { alleSchliessen(); });
        // The place the window is built for, then the window as the menu
        // shows it; under a window manager, once it has its frame.
        QWidget* w = fenster::hole(fenstername);
        QVERIFY(w);
        const QPoint design = w->pos();
        fenster::zeigeVorn(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY(!w->windowHandle()->frameMargins().isNull());
        ruhe();
        QVERIFY2(ausserhalb(w).isEmpty(), qPrintable(ausserhalb(w)));
        // Where it fits there, it opens at that place, frame and all (a
        // window the system places has none).
        if (w->testAttribute(Qt::WA_Moved)
            && w->screen()->availableGeometry().contains(QRect(design, w->frameGeometry().size())))
            QTRY_COMPARE(w->frameGeometry().topLeft(), design);
        // A window that shows part of its area reveals all of it, as it does
        // on a mouse move or a choice.
        const QRect inhalt = fenster::flaeche(w)->childrenRect();
        if (!fenster::flaeche(w)->layout())
            w->resize(w->size().expandedTo(QSize(inhalt.right() + 1, inhalt.bottom() + 1)));
        ruhe();
        QVERIFY2(ausserhalb(w).isEmpty(), qPrintable(ausserhalb(w)));
        // Its controls lie in the window, or in the area its scroll area
        // shows as it is scrolled.
        const QWidget* flaeche = fenster::flaeche(w);
        QVERIFY2(flaeche->rect().contains(flaeche->childrenRect()),
                 qPrintable(QDebug::toString(flaeche->childrenRect())));
    }
};

QTEST_MAIN(TestBildschirm)
#include "tst_bildschirm.moc"
