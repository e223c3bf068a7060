/*
 * Formats dates in the German long form and keeps a date display current. A Tagesanzeige, a child
 * of the object it watches, reads today from the replaceable clock when its owner is shown and
 * once a minute, and hands the date on only when the day has changed.
 */
#include "datum.h"

#include "naht.h"

#include <QEvent>
#include <QLocale>
#include <QTimer>

namespace datum {
namespace {

Naht<Uhr>& uhr()
{
    // Function-local statics are built on first use, so the clock exists before its first caller.
    static Uhr system;
    static Naht<Uhr> naht(system);
    return naht;
}

// Shows the date anew when the day has changed: on the owner's show and on
// each tick of its clock.
class Tagesanzeige : public QObject {
public:
    Tagesanzeige(QObject* besitzer, std::function<void(const QString&)> zeige)
        : QObject(besitzer), m_zeige(std::move(zeige))
    {
        aktualisiere();
        besitzer->installEventFilter(this);
        connect(&m_takt, &QTimer::timeout, this, &Tagesanzeige::aktualisiere);
        // A tick each minute means a new day shows at most a minute late.
        m_takt.start(60 * 1000);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            aktualisiere();
        return QObject::eventFilter(o, e);
    }

private:
    void aktualisiere()
    {
        const QDate heute = uhr()->heute();
        // The same day skips zeige, so repeated shows and ticks do not rewrite the text.
        if (heute == m_gezeigt)
            return;
        m_gezeigt = heute;
        m_zeige(lang(heute) + QStringLiteral("\n"));
    }

    std::function<void(const QString&)> m_zeige;
    QDate m_gezeigt;
    QTimer m_takt;
};

} // namespace

QString lang(const QDate& tag)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(tag, QLocale::LongFormat);
}

QDate Uhr::heute() const
{
    return QDate::currentDate();
}

Uhr* setzeUhr(Uhr* u)
{
    return uhr().setze(u);
}

void heuteAnzeigen(QObject* besitzer, const std::function<void(const QString&)>& zeige)
{
    new Tagesanzeige(besitzer, zeige);
}

} // namespace datum
