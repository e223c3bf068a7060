#include "ereignisse.h"

#include "laufzeitfehler.h"
#include "meldung.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTextEdit>

#include <utility>

namespace ereignis {
namespace {

class Druecken : public QObject {
public:
    Druecken(QObject* eltern, std::function<void(QKeyEvent*)> h) : QObject(eltern), m_h(std::move(h)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            m_h(static_cast<QKeyEvent*>(e));
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void(QKeyEvent*)> m_h;
};

// A key release in the control is input only when the key was pressed while
// the control had the focus: the release of the Tab that moved the focus here,
// of the Shift or Alt of Shift+Tab and Alt+Tab, or of a key pressed before
// the focus came, changes nothing. Every key pressed and released in the
// control (cursor keys, Shift, Ctrl+C, Enter) recomputes.
class Loslassen : public QObject {
public:
    Loslassen(QObject* eltern, Handler h) : QObject(eltern), m_h(std::move(h)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn: m_gedrueckt.clear(); break;
        case QEvent::KeyPress: m_gedrueckt.insert(static_cast<QKeyEvent*>(e)->key()); break;
        case QEvent::KeyRelease: {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (!k->isAutoRepeat() && m_gedrueckt.remove(k->key()))
                geschuetzt(m_h);
            break;
        }
        default: break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    Handler m_h;
    QSet<int> m_gedrueckt;
};

} // namespace

int zeichen(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    const QString t = k->text();
    return t.isEmpty() ? 0 : t.at(0).unicode();
}

void geschuetzt(const Handler& h)
{
    try {
        h();
    } catch (const Laufzeitfehler& f) {
        meldung::box(f.beschreibung() + QStringLiteral("\r\n"), {}, meldung::NurOk);
    }
}

void fehlerblock(const Handler& schritte, const Handler& ruecksetzen, const QString& text, const QString& titel,
                 Reihenfolge reihenfolge)
{
    try {
        schritte();
    } catch (const Laufzeitfehler& f) {
        if (reihenfolge == Reihenfolge::RuecksetzenZuerst)
            ruecksetzen();
        meldung::eingabefehler(&f, text, titel);
        if (reihenfolge == Reihenfolge::MeldungZuerst)
            ruecksetzen();
    }
}

void keyUp(QWidget* w, Handler h)
{
    w->installEventFilter(new Loslassen(w, std::move(h)));
}

void keyPress(QWidget* w, std::function<void(int)> h)
{
    w->installEventFilter(new Druecken(w, [h = std::move(h)](QKeyEvent* k) {
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return;
        const int z = zeichen(k);
        if (z != 0)
            geschuetzt([&] { h(z); });
    }));
}

namespace {

class Abweiser : public QObject {
public:
    Abweiser(QObject* eltern, std::function<bool(const QKeyEvent*)> h) : QObject(eltern), m_h(std::move(h)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return QObject::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (e->type() == QEvent::KeyRelease) {
            const bool weg = m_abgewiesen != 0 && k->key() == m_abgewiesen && !k->isAutoRepeat();
            if (weg)
                m_abgewiesen = 0;
            return weg;
        }
        bool annehmen = true;
        geschuetzt([&] { annehmen = m_h(k); });
        m_abgewiesen = annehmen ? 0 : k->key();
        return !annehmen;
    }

private:
    std::function<bool(const QKeyEvent*)> m_h;
    int m_abgewiesen = 0; // the key turned away, until its release
};

} // namespace

void keyPress(QWidget* w, std::function<bool(const QKeyEvent*)> annehmen)
{
    w->installEventFilter(new Abweiser(w, std::move(annehmen)));
}

void change(QLineEdit* w, Handler h)
{
    QObject::connect(w, &QLineEdit::textChanged, w, [h = std::move(h)] { geschuetzt(h); });
}

void click(QAbstractButton* b, Handler h)
{
    QObject::connect(b, &QAbstractButton::clicked, b, [h = std::move(h)] { geschuetzt(h); });
}

void click(QRadioButton* b, Handler h)
{
    // A choice by the user toggles and then clicks; a click on the selected
    // button only clicks; a choice from code only toggles. The flag makes each
    // of them run the handler once.
    auto getoggelt = std::make_shared<bool>(false);
    QObject::connect(b, &QAbstractButton::pressed, b, [getoggelt] { *getoggelt = false; });
    QObject::connect(b, &QAbstractButton::toggled, b, [h, getoggelt](bool an) {
        if (an) {
            *getoggelt = true;
            geschuetzt(h);
        }
    });
    QObject::connect(b, &QAbstractButton::clicked, b, [h, getoggelt] {
        if (*getoggelt)
            *getoggelt = false;
        else
            geschuetzt(h);
    });
}

void change(QScrollBar* s, Handler h)
{
    QObject::connect(s, &QScrollBar::valueChanged, s, [h = std::move(h)] { geschuetzt(h); });
}

namespace {

// Whether a control can be seen: not wholly cut off by its window or a frame
// around it (a window lower than its content hides the lower controls until
// it is made higher). A scroll area's view cuts nothing off: it scrolls to
// the control that gets the focus.
bool inSicht(const QWidget* w)
{
    QRect r = w->rect();
    for (const QWidget* k = w; !k->isWindow() && k->parentWidget(); k = k->parentWidget()) {
        const QWidget* p = k->parentWidget();
        const auto* flaeche = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (flaeche && flaeche->viewport() == p) {
            r = p->rect();
            continue;
        }
        r = r.translated(k->pos()).intersected(p->rect());
        if (r.isEmpty())
            return false;
    }
    return true;
}

bool tabHalt(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

bool enter(const QKeyEvent* k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
           && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Another control of the box's window that Tab can reach now.
bool andererTabHalt(const QWidget* box)
{
    for (const QWidget* w = box->nextInFocusChain(); w && w != box; w = w->nextInFocusChain())
        if (w->window() == box->window() && tabHalt(w) && inSicht(w))
            return true;
    return false;
}

bool reichtTabWeiter(const QObject* o)
{
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(o))
        return t->tabChangesFocus();
    if (const auto* t = qobject_cast<const QTextEdit*>(o))
        return t->tabChangesFocus();
    return false;
}

// A window that opens gives the focus to its first control in sight, as Tab
// gives it: a box with its text selected, so that typing replaces the design
// value. A focus in sight (a window shown again) stays where it is.
void fokusInSicht(QWidget* fenster)
{
    const QWidget* fokus = fenster->focusWidget();
    if (fokus && inSicht(fokus))
        return;
    for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain())
        if (w->window() == fenster && tabHalt(w) && inSicht(w)) {
            w->setFocus(Qt::TabFocusReason);
            if (auto* box = qobject_cast<QLineEdit*>(w))
                box->selectAll();
            return;
        }
}

class Tastatur : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            fokusInSicht(static_cast<QWidget*>(o));
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return QObject::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        auto* knopf = qobject_cast<QPushButton*>(o);
        if (knopf && enter(k) && !knopf->autoDefault() && !knopf->isDefault()) {
            QKeyEvent leer(k->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), k->isAutoRepeat(),
                           k->count());
            QCoreApplication::sendEvent(knopf, &leer);
            return true;
        }
        // A horizontal scroll bar of Qt runs its arrow keys the other way
        // round (as a vertical one, where Up lessens the value).
        auto* leiste = qobject_cast<QScrollBar*>(o);
        const bool pfeil = k->key() == Qt::Key_Left || k->key() == Qt::Key_Right;
        if (leiste && pfeil && e->type() == QEvent::KeyPress && leiste->orientation() == Qt::Horizontal
            && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            leiste->triggerAction((k->key() == Qt::Key_Right) != leiste->isRightToLeft()
                                      ? QAbstractSlider::SliderSingleStepAdd
                                      : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
        // Where the focus chain finds no other control, the key would be
        // typed into the box; it is dropped instead.
        const bool tab = (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                         && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool druck = e->type() == QEvent::KeyPress;
        if (tab && druck && reichtTabWeiter(o) && !andererTabHalt(static_cast<QWidget*>(o)))
            return true;
        // Tab passes over the controls out of sight: they lose their Tab stop
        // while the key moves the focus.
        if (tab && druck && !m_weiter && o->isWidgetType())
            return ohneVerdeckte(o, e);
        return QObject::eventFilter(o, e);
    }

private:
    bool m_weiter = false;

    bool ohneVerdeckte(QObject* o, QEvent* e)
    {
        QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> verdeckt;
        for (QWidget* w : static_cast<QWidget*>(o)->window()->findChildren<QWidget*>())
            if (tabHalt(w) && !inSicht(w)) {
                verdeckt.append({w, w->focusPolicy()});
                w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
            }
        if (verdeckt.isEmpty())
            return false;
        m_weiter = true;
        QCoreApplication::sendEvent(o, e);
        m_weiter = false;
        for (const auto& [w, regel] : verdeckt)
            if (w)
                w->setFocusPolicy(regel);
        return true;
    }
};

} // namespace

void tastaturRegeln()
{
    static QPointer<Tastatur> regeln;
    if (!regeln) {
        regeln = new Tastatur(qApp);
        qApp->installEventFilter(regeln);
    }
}

} // namespace ereignis
