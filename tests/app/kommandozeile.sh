#!/usr/bin/env bash
# The program asked from a terminal: --help and --version answer without a
# display; a display that is not there is said in one German line, status 1.
kelmo=$1 version=$2 fehler=0
pruefe() { # expected status, expected output (a pattern), the call
  local soll=$1 muster=$2 aus ist
  shift 2
  aus=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM= "$@" 2>&1)
  ist=$?
  [ "$ist" -eq "$soll" ] && [[ $aus =~ $muster ]] ||
    { printf 'kommandozeile: %s: status %s\n%s\n' "$*" "$ist" "$aus"; fehler=1; }
}
pruefe 0 $'^Aufruf: kelmo \\[FENSTER\\]\n.*--help.*--version' "$kelmo" --help
pruefe 0 "^kelmo $version\$" "$kelmo" frmBSB --version
n=99 # a display with no X server behind it
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
pruefe 1 "^kelmo: kein Bildschirm gefunden \\(DISPLAY=:$n ist nicht erreichbar\\)\$" DISPLAY=:$n "$kelmo"
pruefe 1 '^kelmo: kein Bildschirm gefunden \(DISPLAY ist nicht gesetzt\)$' "$kelmo"
exit $fehler
