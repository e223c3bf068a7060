#!/usr/bin/env bash
# The program asked from a terminal: --help and --version answer without a
# display and exit 0; a DISPLAY that points nowhere, or none, is said in one
# German line and exits 1.
set -u
kelmo=$1
version=$2
fehler=0
pruefe() { # what, expected status, expected output (a pattern), actual status, output
  if [ "$4" -ne "$2" ] || ! [[ $5 =~ $3 ]]; then
    printf 'kommandozeile: %s: status %s, output:\n%s\n' "$1" "$4" "$5"
    fehler=1
  fi
}
ohne=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=)

aus=$("${ohne[@]}" "$kelmo" --help 2>&1)
pruefe --help 0 $'^Aufruf: kelmo \\[FENSTER\\]\n.*--help.*--version.*frmBSB' $? "$aus"
aus=$("${ohne[@]}" "$kelmo" frmBSB --version 2>&1)
pruefe --version 0 "^kelmo $version\$" $? "$aus"

# A display number with no X server behind it.
n=99
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
aus=$("${ohne[@]}" DISPLAY=:$n "$kelmo" 2>&1)
pruefe "DISPLAY=:$n" 1 "^kelmo: kein Bildschirm gefunden \\(DISPLAY=:$n ist nicht erreichbar\\)\$" $? "$aus"
aus=$("${ohne[@]}" "$kelmo" 2>&1)
pruefe "ohne DISPLAY" 1 '^kelmo: kein Bildschirm gefunden \(DISPLAY ist nicht gesetzt\)$' $? "$aus"
exit $fehler
