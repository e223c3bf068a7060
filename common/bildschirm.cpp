#include "bildschirm.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace fenster {
namespace {

constexpr const char* einpasserName = "fensterEinpasser";
const QString rollbereichName = QStringLiteral("fensterRollbereich");

// The area of the window's screen that windows may take: the screen without
// its panels.
QRect verfuegbar(const QWidget* w)
{
    const QScreen* s = QGuiApplication::screenAt(w->geometry().center());
    if (!s)
        s = w->screen();
    return s ? s->availableGeometry() : QRect();
}

// The window's frame; before the window manager has framed it, the frame of
// another window of the program.
QMargins rahmen(const QWidget* w)
{
    if (const QWindow* h = w->windowHandle(); h && !h->frameMargins().isNull())
        return h->frameMargins();
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (t != w && t->isVisible() && t->windowHandle() && !t->windowHandle()->frameMargins().isNull())
            return t->windowHandle()->frameMargins();
    return {};
}

class Einpasser : public QObject {
public:
    explicit Einpasser(QWidget* w) : QObject(w), m_w(w), m_wunsch(w->size()) { w->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (m_selbst || (e->type() != QEvent::Resize && e->type() != QEvent::Move))
            return false;
        if (e->type() == QEvent::Resize && !e->spontaneous()) {
            wuensche(static_cast<QResizeEvent*>(e)->size());
            passe();
        } else if (e->spontaneous() && !m_gerahmt && m_w->windowHandle()
                   && !m_w->windowHandle()->frameMargins().isNull()) {
            // The window manager has framed the window, perhaps otherwise
            // than assumed.
            m_gerahmt = true;
            passe();
        }
        return false;
    }

    // The size the window's code asks for. Once the window is limited, a
    // side that the code sets to what the window was given keeps the size
    // asked for before (the code reads width() to change only the height).
    void wuensche(QSize s)
    {
        if (!m_rollbereich || s.width() != m_gegeben.width())
            m_wunsch.setWidth(s.width());
        if (!m_rollbereich || s.height() != m_gegeben.height())
            m_wunsch.setHeight(s.height());
    }

    void wachse(QSize um)
    {
        m_wunsch += um;
        passe();
    }

    void passe()
    {
        const QRect bereich = verfuegbar(m_w);
        if (bereich.isEmpty())
            return;
        const QMargins r = rahmen(m_w);
        const QSize platz = bereich.size().shrunkBy(r);
        const bool zuBreit = m_wunsch.width() > platz.width(), zuHoch = m_wunsch.height() > platz.height();
        if ((zuBreit || zuHoch) && !m_rollbereich)
            rollbar();
        QSize groesse = m_wunsch;
        if (m_rollbereich) {
            m_rollbereich->widget()->setMinimumSize(m_wunsch);
            // Room for the scroll bar that the other side needs.
            const int balken = m_rollbereich->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_rollbereich);
            groesse += QSize(zuHoch ? balken : 0, zuBreit ? balken : 0);
            groesse = groesse.boundedTo(platz);
        }
        m_selbst = true;
        if (m_w->size() != groesse)
            m_w->resize(groesse);
        m_gegeben = groesse;
        // The frame moved into the area where it sticks out.
        const QRect aussen(m_w->pos(), groesse.grownBy(r));
        const QPoint ziel(
            qBound(bereich.left(), aussen.left(), qMax(bereich.left(), bereich.right() + 1 - aussen.width())),
            qBound(bereich.top(), aussen.top(), qMax(bereich.top(), bereich.bottom() + 1 - aussen.height())));
        if (ziel != aussen.topLeft())
            m_w->move(ziel);
        m_selbst = false;
    }

    QWidget* flaeche() const { return m_rollbereich ? m_rollbereich->widget() : m_w; }

private:
    // The window's controls, its layout with them, move into a scroll area
    // that fills the window; a menu bar stays on top.
    void rollbar()
    {
        auto* innen = new QWidget;
        QMenuBar* leiste = nullptr;
        if (QLayout* l = m_w->layout()) {
            leiste = qobject_cast<QMenuBar*>(l->menuBar());
            l->setMenuBar(nullptr);
            innen->setLayout(l);
        }
        for (QWidget* k : m_w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (k == innen || k == leiste || k->isWindow())
                continue;
            const bool versteckt = k->isHidden();
            const QPoint ort = k->pos();
            k->setParent(innen);
            k->move(ort);
            if (!versteckt && m_w->isVisible())
                k->show();
        }
        m_rollbereich = new QScrollArea;
        m_rollbereich->setObjectName(rollbereichName);
        m_rollbereich->setFrameShape(QFrame::NoFrame);
        m_rollbereich->setWidgetResizable(true);
        m_rollbereich->setWidget(innen);
        auto* aussen = new QVBoxLayout(m_w);
        aussen->setContentsMargins(0, 0, 0, 0);
        aussen->setSpacing(0);
        aussen->setMenuBar(leiste);
        aussen->addWidget(m_rollbereich);
        if (m_w->isVisible())
            m_rollbereich->show();
    }

    QWidget* m_w;
    QSize m_wunsch;  // the size the window asks for
    QSize m_gegeben; // the size it was given here
    QPointer<QScrollArea> m_rollbereich;
    bool m_selbst = false;
    bool m_gerahmt = false;
};

Einpasser* einpasser(const QWidget* w)
{
    return static_cast<Einpasser*>(w->property(einpasserName).value<QObject*>());
}

} // namespace

void einpassen(QWidget* w)
{
    Einpasser* e = einpasser(w);
    if (!e) {
        e = new Einpasser(w);
        w->setProperty(einpasserName, QVariant::fromValue<QObject*>(e));
    }
    // Laid out now, not after the window exists: a window made larger by its
    // layout while it is shown would be placed by its client area.
    w->ensurePolished();
    if (QLayout* l = w->layout())
        l->activate();
    e->wuensche(w->size());
    e->passe();
}

void wachse(QWidget* w, QSize um)
{
    if (Einpasser* e = einpasser(w))
        e->wachse(um);
    else
        w->resize(w->size() + um);
}

QWidget* flaeche(QWidget* w)
{
    const Einpasser* e = einpasser(w);
    return e ? e->flaeche() : w;
}

} // namespace fenster
