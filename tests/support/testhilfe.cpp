#include "testhilfe.h"

#include "aussehen.h"
#include "zahlfeld.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

Testumgebung::Testumgebung()
{
    meldung::setzeAnzeige(&meldungen);
    mdlInternet::setzeOeffner(&links);
    zwischenablage::setzeAblage(&ablage);
    drucker::setzeDrucker(&drucker);
    aussehen::anwenden();
    // The check runs only while events are processed. Each tick closes at most the topmost modal
    // widget.
    m_waechter.setInterval(50);
    QObject::connect(&m_waechter, &QTimer::timeout, [this] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            unerwartet = m->windowTitle();
            m->close();
            // The window is closed before failing, so a modal loop cannot block the test;
            // unerwartet keeps the last title closed.
            QTest::qFail(qPrintable(QStringLiteral("unerwartetes modales Fenster \"%1\"").arg(unerwartet)), __FILE__,
                         __LINE__);
        }
    });
    m_waechter.start();
}

namespace {
QList<QPointer<QObject>> ersatzListe;
}

void merkeErsatz(QObject* o)
{
    ersatzListe.append(o);
}

Testumgebung::~Testumgebung()
{
    // exchange empties the list before deleting, so a later environment starts with no entries.
    for (const QPointer<QObject>& o : std::exchange(ersatzListe, {}))
        delete o.data();
    meldung::setzeAnzeige(nullptr);
    mdlInternet::setzeOeffner(nullptr);
    zwischenablage::setzeAblage(nullptr);
    drucker::setzeDrucker(nullptr);
}

QString eingabefehlerText(const QString& beschreibung, const QString& text)
{
    return beschreibung + QStringLiteral("\r\n") + text;
}

void tippe(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // ASCII other than space goes through keyClicks. Space is sent as Key_Space, and any other
        // character uses its uppercase code as the key, so 'ä' is sent with key 'Ä' and text "ä".
        if (u < 128 && u != ' ') {
            QTest::keyClicks(w, QString(c));
            continue;
        }
        const int key = u == ' ' ? int(Qt::Key_Space) : int(QChar(c).toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

void ersetze(QLineEdit* box, const QString& text)
{
    // Selecting first makes the typed text replace the content rather than insert at the cursor.
    box->selectAll();
    tippe(box, text);
}

void ruhe()
{
    // A fixed four rounds, because handling posted events can post new ones, for example a layout
    // that triggers a repaint.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QString nichtGanz(const QWidget* f)
{
    // The checks run in order and the first one that fails decides the message.
    if (f->height() < f->fontMetrics().height())
        return QStringLiteral("Feld %1 px hoch, Text %2 px").arg(f->height()).arg(f->fontMetrics().height());
    // A label that wraps its text needs the height of its lines at its width.
    if (auto* l = qobject_cast<const QLabel*>(f); l && l->wordWrap() && l->height() < l->heightForWidth(l->width()))
        return QStringLiteral("Feld %1 px hoch, Text %2 px").arg(l->height()).arg(l->heightForWidth(l->width()));
    if (auto* l = qobject_cast<const QLabel*>(f); l && !l->wordWrap() && l->width() < l->sizeHint().width())
        return QStringLiteral("Feld %1 px, Text %2 px").arg(l->width()).arg(l->sizeHint().width());
    if (auto* e = qobject_cast<const QLineEdit*>(f)) {
        // One pixel more than the text's advance must fit in the box's text area.
        const int noetig = e->fontMetrics().horizontalAdvance(e->text()) + 1;
        if (noetig > zahlfeld::textbereich(e).width())
            return QStringLiteral("Textbereich %1 px, Text %2 px").arg(zahlfeld::textbereich(e).width()).arg(noetig);
    }
    return abgeschnitten(f);
}

QString abgeschnitten(const QWidget* f)
{
    // Each ancestor up to and including the first window is checked; the field's rectangle is
    // mapped into the ancestor's coordinates and must lie inside its rect.
    for (const QWidget* a = f->parentWidget(); a; a = a->parentWidget()) {
        if (!a->rect().contains(QRect(f->mapTo(a, QPoint(0, 0)), f->size())))
            return QStringLiteral("von %1 abgeschnitten").arg(a->objectName());
        if (a->isWindow())
            break;
    }
    return {};
}

WieAufX::WieAufX()
{
    // An application-wide filter sees the events of every object, QWindow included.
    qApp->installEventFilter(this);
}

bool WieAufX::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWindow*>(o);
    // The property marks a window so it is activated only on its first expose. Returning false
    // lets the event go on.
    if (e->type() == QEvent::Expose && w && w->isExposed() && !w->property("wieAufX").toBool()) {
        w->setProperty("wieAufX", true);
        w->requestActivate();
    }
    return false;
}

void alleSchliessen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    // Runs the deleteLater calls scheduled by closing windows, so they are gone before the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void klicke(QAbstractButton* b)
{
    const bool option = b->inherits("QRadioButton") || b->inherits("QCheckBox");
    // Option buttons are hit at x 6 and half their height, so a 20 px high check box is clicked at
    // (6,10); other buttons are hit at their centre.
    const QPoint wo = option ? QPoint(6, b->height() / 2) : b->rect().center();
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, wo);
}
