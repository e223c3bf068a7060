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

#include <QAbstractScrollArea>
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

// The controls of the window, not the parts of a control (the scroll bars
// of a text box, the cells of a table).
QList<QWidget*> steuerelemente(QWidget* w)
{
    QWidget* flaeche = fenster::flaeche(w);
    QList<QWidget*> s;
    for (QWidget* k : flaeche->findChildren<QWidget*>()) {
        bool teil = false;
        for (QWidget* p = k->parentWidget(); p && p != flaeche; p = p->parentWidget())
            teil = teil || qobject_cast<QAbstractScrollArea*>(p);
        if (!teil && k->isVisibleTo(w))
            s << k;
    }
    return s;
}

// Empty when the control lies inside the window, or inside the area that the
// window's scroll area shows as it is scrolled.
QString erreichbar(QWidget* w, const QWidget* k)
{
    const QWidget* flaeche = fenster::flaeche(w);
    const QRect r(k->mapTo(flaeche, QPoint(0, 0)), k->size());
    if (flaeche->rect().contains(r))
        return {};
    return k->objectName() + " " + QDebug::toString(r) + " nicht in " + QDebug::toString(flaeche->rect());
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
        QStringList fehler;
        for (QWidget* k : steuerelemente(w))
            if (const QString f = erreichbar(w, k); !f.isEmpty())
                fehler << f;
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(", ")));
    }
};

QTEST_MAIN(TestBildschirm)
#include "tst_bildschirm.moc"
