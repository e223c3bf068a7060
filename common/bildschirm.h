#pragma once

class QSize;
class QWidget;

// Every window on the user's screen. A window opens at its design place
// where it fits the screen's available area (the screen without its panels);
// otherwise it is moved into that area. A window larger than the area is
// limited to it, and its controls move into a scroll area in it, so that each
// can still be reached. The same holds when a window changes its own size
// later (a lower panel shown, a column revealed).
namespace fenster {

// Fits the window before it is shown, and from then on whenever it changes
// its size from code or the window manager first gives it its frame. A
// window with a layout is laid out first, so that it opens at its final size
// and the window manager places its frame, not its client area, at the
// design place.
void einpassen(QWidget* w);

// Makes the window larger by so much, as its content grew: the size it asks
// for grows, and the window as far as the screen allows.
void wachse(QWidget* w, QSize um);

// The widget that holds the window's controls: the window itself, or, once
// the window had to be limited to the screen, the area inside its scroll
// area.
QWidget* flaeche(QWidget* w);

} // namespace fenster
