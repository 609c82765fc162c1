#!/bin/sh
# A school lab's game under a window manager (openbox), another program's
# window open beside it: Alt+Tab, Super+D, Ctrl+Alt+Right, Alt+F4, a
# minimise and a WM_DELETE_WINDOW each leave the game in front and on the
# full screen; Ctrl+Alt+Shift+K held briefly does nothing, held for three
# seconds ends the game.
#   kiosk.sh PROGRAM
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/x_server.sh"
program=$1
open_test_display kiosk 1366x768 || exit 1
start_window_manager
xmessage -geometry 300x100+10+10 "Inny program" >/dev/null 2>&1 &
other=$!
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; kill $manager_pid $other 2>/dev/null; kill "$x_server_pid" 2>/dev/null; rm -rf "$work"' EXIT

HOME=$work QT_QPA_PLATFORM=xcb "$program" --kiosk >"$work/log" 2>&1 &
program_pid=$!
wait_for_game_window || { echo "no game window"; cat "$work/log"; exit 1; }
game=$(printf '0x%x' "$game_window")
failures=0
in_front() {
    [ "$(xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }')" = "$game" ] &&
        xprop -id "$game_window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN &&
        xwininfo -id "$game_window" | grep -q 'Map State: IsViewable'
}
# after WHAT: up to 2 s for the game to be in front on the full screen again.
after() {
    tries=0
    until in_front || [ $tries -ge 20 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    in_front || { echo "FAIL after $1: active $(xprop -root _NET_ACTIVE_WINDOW), $(xprop -id "$game_window" _NET_WM_STATE)"; failures=$((failures + 1)); }
}
after "the start"
xdotool key Return
for keys in alt+Tab super+d ctrl+alt+Right alt+F4; do
    xdotool key "$keys"
    sleep 0.5
    after "$keys"
done
xdotool windowminimize "$game_window"
sleep 0.5
after "a minimise"
python3 "$here/../support/close_window.py" "$game_window"
sleep 0.5
after "WM_DELETE_WINDOW"
kill -0 "$program_pid" 2>/dev/null || { echo "FAIL: the game ended before the teacher's keys"; exit 1; }

xdotool keydown ctrl+alt+shift+k
sleep 1
xdotool keyup k shift alt ctrl
sleep 3
kill -0 "$program_pid" 2>/dev/null || { echo "FAIL: a short hold of the teacher's keys ended the game"; exit 1; }
xdotool keydown ctrl+alt+shift+k
sleep 3.5
xdotool keyup k shift alt ctrl
tries=0
while kill -0 "$program_pid" 2>/dev/null && [ $tries -lt 30 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
kill -0 "$program_pid" 2>/dev/null && { echo "FAIL: the teacher's keys held for 3.5 s did not end the game"; exit 1; }
wait "$program_pid"
status=$?
program_pid=
[ $status -eq 0 ] || { echo "FAIL: the game ended with status $status"; exit 1; }
[ $failures -eq 0 ] && echo "the kiosk stayed in front through every desktop key and ended at the teacher's keys"
exit $failures
