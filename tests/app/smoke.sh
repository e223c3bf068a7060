#!/usr/bin/env bash
# Starts the real program on X with a window manager (mit_fenstermanager.sh),
# checks that a dock finds its desktop entry by the main window's class, opens
# "Technik" > "Hydraulik" > "Gefälle gegeben" with the keyboard and checks that
# the pipe flow window appeared; then closes both windows as a user does and checks
# that the program ends by itself, with status 0 (a leak found at its exit in
# the sanitizer build makes it non-zero).
set -u
kelmo=$1
fensterzu=$2
eintrag=$3
for cmd in xdotool xprop; do
  command -v "$cmd" >/dev/null || { echo "smoke: $cmd is missing"; exit 1; }
done
kelmo_pid=
trap 'kill $kelmo_pid 2>/dev/null; wait 2>/dev/null' EXIT

warte_auf() { # window title
  for _ in $(seq 100); do
    xdotool search --name "^$1\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=windows "$kelmo" &
kelmo_pid=$!
warte_auf "Dorvent - Lurmisch" || { echo "smoke: main window did not appear"; exit 1; }
haupt=$(xdotool search --name "^Dorvent - Lurmisch\$" | head -n1)
# A dock on X takes the entry whose StartupWMClass is the window's class, or
# else the entry named as the class.
klasse=$(xprop -id "$haupt" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
soll=$(sed -n 's/^StartupWMClass=//p' "$eintrag")
soll=${soll:-$(basename "$eintrag" .desktop)}
[ "$klasse" = "$soll" ] ||
  { echo "smoke: the main window's class \"$klasse\" does not lead a dock to $(basename "$eintrag") (\"$soll\")"; exit 1; }
echo "smoke: the main window's class leads a dock to its desktop entry"
xdotool windowactivate --sync "$haupt" 2>/dev/null || xdotool windowfocus --sync "$haupt"
sleep 0.3
# Alt opens the menu bar at "Abwasserbehandlung"; Right to "Technik", Down
# opens it at "Hydraulik", Right opens that at "Gefälle gegeben", Return.
xdotool key --delay 150 alt Right Down Right Return
rohr_titel="Rohrleitungsrechner - Gefälle gegeben"
warte_auf "$rohr_titel" || { echo "smoke: pipe flow window did not appear"; exit 1; }
echo "smoke: pipe flow window opened from the menu"
rohr=$(xdotool search --name "^$rohr_titel\$" | head -n1)
"$fensterzu" "$rohr" "$haupt" || { echo "smoke: could not ask the windows to close"; exit 1; }
for _ in $(seq 300); do
  kill -0 "$kelmo_pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$kelmo_pid" 2>/dev/null; then
  echo "smoke: the program did not end after its last window was closed"
  exit 1
fi
wait "$kelmo_pid"
status=$?
kelmo_pid=
if [ "$status" -ne 0 ]; then
  echo "smoke: the program ended with status $status"
  exit 1
fi
echo "smoke: the program ended after its last window was closed"
exit 0
