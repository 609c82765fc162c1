#!/bin/sh
# The real program read by AT-SPI on an accessibility bus of its own, under
# a session bus of its own and Xvfb.
#   accessible_tree.sh PROGRAM
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/x_server.sh"
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kramikon_a11y_XXXXXX")
x_server_pid=
trap '[ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_x_server 1024x768 "$work" || exit 1
echo "Xft.dpi: 96" | xrdb -nocpp -merge

# Debian's python3 holds pyatspi, whatever python3 comes first on the path.
export HOME="$work" QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PROGRAM="$program" HERE="$here"
dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    sleep 0.5
    "$PROGRAM" >"$HOME/log" 2>&1 &
    game=$!
    . "$HERE/../support/x_server.sh"
    wait_for_game_window || { echo "no game window"; cat "$HOME/log"; kill $game $launcher; exit 1; }
    /usr/bin/python3 "$HERE/read_tree.py"
    status=$?
    kill $game $launcher 2>/dev/null
    [ $status -eq 0 ] || cat "$HOME/log"
    exit $status
' 2>"$work/bus.log"
