#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QObject;

// Today's date as the windows show it.
namespace datum {

// The German long form, "Mittwoch, 17. Oktober 2007".
QString lang(const QDate& tag);

// The clock the date is read from: the system's, or a stand-in that a test
// puts in its place.
class Uhr {
public:
    virtual ~Uhr() = default;
    virtual QDate heute() const;
};
// Puts a stand-in in place (nullptr puts the system's clock back); returns
// the previous stand-in, or nullptr.
Uhr* setzeUhr(Uhr* uhr);

// Hands today's long date, followed by a line break, to zeige at once and
// again whenever the day has changed: when the owner is shown (a window built
// ahead, before midnight, shows the new day) and while it lives, by asking
// the clock once a minute.
void heuteAnzeigen(QObject* besitzer, const std::function<void(const QString&)>& zeige);

} // namespace datum
