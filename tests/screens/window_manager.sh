#!/bin/sh
# The real program under a window manager (openbox, as school lab desktops
# run), played by keys as a child would:
# - in a timed game, Shift+Tab and Space through the menu band leave the
#   band as it was, and F1, a digit, Return and Escape leave the first price
#   row as it was;
# - --fullscreen, F11 and --kiosk are full screens the manager knows
#   (_NET_WM_STATE_FULLSCREEN, no frame); Escape leaves --fullscreen and a
#   second F11 leaves F11's, both for the framed 794 x 573 window;
# - with Base/B.eq missing, Return on the error box leaves the help page up.
#   window_manager.sh PROGRAM
set -u
. "$(dirname "$0")/../support/x_server.sh"
program=$1
game_folder=$(dirname "$program")
open_test_display window_manager 1366x768 || exit 1
start_window_manager
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; kill $manager_pid 2>/dev/null; kill "$x_server_pid" 2>/dev/null; rm -rf "$work"' EXIT
# Up to 5 s for openbox to manage the screen.
export QT_QPA_PLATFORM=xcb HOME="$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

start_game() {
    "$@" >"$work/log" 2>&1 &
    program_pid=$!
    wait_for_game_window || { echo "no game window"; cat "$work/log"; exit 1; }
}
stop_game() {
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=
}
# What the manager and the server say of the window: "WxH state frame".
window_state() {
    size=$(xwininfo -id "$game_window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
    state=$(xprop -id "$game_window" _NET_WM_STATE | sed 's/.*= *//; s/.*not found.*//')
    frame=$(xprop -id "$game_window" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/ //g')
    echo "$size ${state:-normal} $frame"
}
# expect_state PATTERN WHAT: up to 3 s for the window's state to match.
expect_state() {
    tries=0
    until window_state | grep -q -E "$1" || [ $tries -ge 30 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    window_state | grep -q -E "$1" || fail "$2: $(window_state)"
}
full_screen='^1366x768 _NET_WM_STATE_FULLSCREEN 0,0,0,0$'
framed='^794x573 normal [1-9][0-9]*,[1-9][0-9]*,[1-9][0-9]*,[1-9][0-9]*$'
# snap NAME X Y W H: the board's area as the window shows it.
snap() { import -window "$game_window" -crop "$4x$5+$2+$3" +repage "$work/$1.png"; }
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]; }

# Keys in a timed game, in the framed window.
start_game "$program"
expect_state "$framed" "the framed window at the start"
xdotool key Return
sleep 0.3
# A timed game set up with the mouse, as any player would; the keys then
# start on its first price row.
xdotool mousemove --window "$game_window" 349 31 click 1
sleep 0.3
xdotool mousemove --window "$game_window" 273 31 click 1
xdotool mousemove --window "$game_window" 400 400
sleep 0.5
snap band 0 0 794 63
snap row 694 112 62 18
xdotool key F1
sleep 0.3
xdotool key 9 Return
sleep 0.3
xdotool key Escape
sleep 0.5
snap row_after 694 112 62 18
same row row_after || fail "F1, a digit, Return and Escape changed the first price row"
for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
    xdotool key shift+Tab space
done
sleep 0.5
snap band_after 0 0 794 63
same band band_after || fail "Shift+Tab and Space changed the menu band of a timed game"
xdotool key F11
expect_state "$full_screen" "F11 from the window"
xdotool key F11
expect_state "$framed" "F11 again"
stop_game

# --fullscreen and Escape.
start_game "$program" --fullscreen
expect_state "$full_screen" "--fullscreen"
xdotool key Return
sleep 0.3
xdotool key Escape
expect_state "$framed" "Escape on --fullscreen"
stop_game

# --kiosk: neither F11 nor Escape leaves it.
start_game "$program" --kiosk
expect_state "$full_screen" "--kiosk"
xdotool key Return
sleep 0.3
xdotool key F11 Escape
sleep 0.5
expect_state "$full_screen" "F11 and Escape on --kiosk"
stop_game

# An error box at the start takes its own Return.
mkdir "$work/game"
cp -R "$game_folder/kramikon" "$game_folder/Base" "$game_folder/Sound" "$game_folder/Work" "$work/game/"
rm "$work/game/Base/B.eq"
"$work/game/kramikon" >"$work/log" 2>&1 &
program_pid=$!
tries=0
until xdotool search --onlyvisible --name '^Kramikon$' >/dev/null 2>&1 || [ $tries -ge 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
sleep 1
xdotool key Return
wait_for_game_window || { echo "no game window after the error box"; cat "$work/log"; exit 1; }
sleep 0.5
# The help page's paper colour, where the board would show its menu band.
colour=$(import -window "$game_window" "$work/shot.png" && convert "$work/shot.png" -format "%[hex:u.p{400,120}]" info: | cut -c1-6)
grep -q 'B.eq' "$work/log" || fail "no error named B.eq: $(cat "$work/log")"
[ "$colour" != "D9F2DF" ] && [ -n "$colour" ] || fail "Return on the error box closed the help page too"
stop_game

[ $failures -eq 0 ] && echo "the window manager's full screen, keys in a timed game and the error box all hold"
exit $failures
