#include "aussehen.h"
#include "fenster.h"
#include "frmStart.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <xcb/xcb.h>

namespace {

const char* const aufruf = "Aufruf: kelmo [FENSTER]\n"
                           "       kelmo --help | --version\n"
                           "\n"
                           "Startet Kelmo mit seinem Hauptfenster. Ein FENSTER wird bei seinem Namen\n"
                           "daneben geöffnet, z. B. frmBSB oder frmWinkel.\n"
                           "\n"
                           "  --help      zeigt diesen Text\n"
                           "  --version   zeigt die Version\n";

// The platform asked for: a -platform argument, else QT_QPA_PLATFORM.
QByteArray plattform(int argc, char* argv[])
{
    QByteArray name = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            name = argv[i + 1];
    return name;
}

// Without a display the platform would abort with a long complaint; say it
// in one line instead. When Qt is to take X (asked for first, or with no
// Wayland to try before it) the display is tried once before Qt connects.
bool bildschirmDa(int argc, char* argv[])
{
    const QByteArray gewaehlt = plattform(argc, argv), display = qgetenv("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (gewaehlt.isEmpty() ? !wayland : gewaehlt.startsWith("xcb")) {
        xcb_connection_t* verbindung = xcb_connect(nullptr, nullptr);
        const bool da = xcb_connection_has_error(verbindung) == 0;
        xcb_disconnect(verbindung);
        if (da)
            return true;
    } else if (!gewaehlt.isEmpty() || !display.isEmpty() || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return true;
    }
    if (display.isEmpty())
        std::fputs("kelmo: kein Bildschirm gefunden (DISPLAY ist nicht gesetzt)\n", stderr);
    else
        std::fprintf(stderr, "kelmo: kein Bildschirm gefunden (DISPLAY=%s ist nicht erreichbar)\n",
                     display.constData());
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered in the terminal, without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(aufruf, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("kelmo " KELMO_VERSION);
            return 0;
        }
    }
    if (!bildschirmDa(argc, argv))
        return 1;
    fenster::anzeigeWaehlen();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelmo"));
    // A dock finds the desktop entry of the running program by its name: on
    // Wayland Qt hands it over as the app id. On X, Qt 6.4 names the window
    // class after the application name, "Kelmo", which the entry gives as its
    // StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.dorvent.Kelmo"));
    aussehen::anwenden();
    frmStart start;
    start.show();
    // A window that no menu item opens can be named on the command line.
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() > 1) {
        const QString name = argumente.at(1);
        if (fenster::bekannt(name))
            fenster::zeige(name);
        else
            std::fprintf(stderr, "kelmo: unbekanntes Fenster \"%s\"\n", qPrintable(name));
    }
    return app.exec();
}
