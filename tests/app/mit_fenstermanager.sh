#!/usr/bin/env bash
# Runs a test program on real X with a window manager, as a desktop has
# them: a virtual display of the given size with openbox on it.
#   mit_fenstermanager.sh 1366x768 PROGRAM [ARGUMENTS...]
set -u
groesse=$1
shift
for cmd in Xvfb openbox xprop; do
  command -v "$cmd" >/dev/null || { echo "mit_fenstermanager: $cmd is missing"; exit 1; }
done
# Xvfb picks a free display itself and names it once it accepts clients;
# -noreset keeps it from restarting when a short-lived client (xdotool)
# disconnects, which a client connecting just then would not survive.
nummer=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 "${groesse}x24" -nolisten tcp 3>"$nummer" >/dev/null 2>&1 &
xvfb=$!
wm=
trap 'kill $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -f "$nummer"' EXIT
for _ in $(seq 100); do [ -s "$nummer" ] && break; sleep 0.05; done
[ -s "$nummer" ] || { echo "mit_fenstermanager: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$nummer")
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager is there once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "mit_fenstermanager: openbox did not start"; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
