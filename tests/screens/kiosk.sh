#!/bin/sh
# A school lab's game under a window manager (openbox), another program's
# window open beside it:
# - Alt+Tab, Super+D, Ctrl+Alt+Right, Alt+F4, a minimise, a WM_DELETE_WINDOW,
#   a pager's switch of desktops and Alt with the mouse wheel each leave the
#   game in front, mapped, on the full screen;
# - a price goes in by every way a window takes one: a digit typed on the
#   keypad opened with the mouse, the keypad's own digit, the numeric pad on
#   that keypad, a digit and a numeric pad key on the focused price row;
# - a click on the logo does not end it, though Work/A.txt exists;
# - Ctrl+Alt+Shift+K held for 1 s shows its count while held, and neither
#   the count nor anything else stays; held for 3.5 s it ends the game;
# - a set with errors: while the start-up box is up, Ctrl+Alt+Right and a
#   pager's switch leave the box on the screen, with the keys.
#   kiosk.sh PROGRAM
# With KRAMIKON_SHOTS set to a folder, the screen during the long hold is
# kept there as kiosk_hold.png.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/x_server.sh"
program=$1
game_folder=$(dirname "$program")
open_test_display kiosk 1366x768 || exit 1
start_window_manager
xmessage -geometry 300x100+10+10 "Inny program" >/dev/null 2>&1 &
other=$!
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; kill $manager_pid $other 2>/dev/null; kill "$x_server_pid" 2>/dev/null; rm -rf "$work"' EXIT

# A copy of the game, so that its exit marker is the test's own.
mkdir "$work/game"
cp -R "$program" "$game_folder/Base" "$game_folder/Sound" "$game_folder/Work" "$work/game/"
touch "$work/game/Work/A.txt"
export HOME="$work" QT_QPA_PLATFORM=xcb
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$work/game/kramikon" --kiosk >"$work/log" 2>&1 &
program_pid=$!
wait_for_game_window || { echo "no game window"; cat "$work/log"; exit 1; }
game=$(printf '0x%x' "$game_window")
in_front() {
    [ "$(xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }')" = "$game" ] &&
        xprop -id "$game_window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN &&
        xwininfo -id "$game_window" | grep -q 'Map State: IsViewable' &&
        xwininfo -id "$game_window" | grep -q 'Width: 1366' &&
        xwininfo -id "$game_window" | grep -q 'Height: 768'
}
# after WHAT: up to 2 s for the game to be in front on the full screen again.
after() {
    tries=0
    until in_front || [ $tries -ge 20 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    in_front || fail "after $1: active $(xprop -root _NET_ACTIVE_WINDOW), $(xprop -id "$game_window" _NET_WM_STATE), $(xwininfo -id "$game_window" | grep 'Map State')"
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
xdotool set_desktop 1
sleep 0.5
after "a pager's switch to desktop 2"
xdotool set_desktop 0
sleep 0.5
xdotool mousemove --window "$game_window" 683 400
for wheel in 5 4; do
    xdotool keydown alt click $wheel keyup alt
    sleep 0.5
    after "Alt with the mouse wheel (button $wheel)"
done

# The board, 794 x 573, is scaled by 768 / 573 and centred: window_at X Y
# gives the window's point of the board's point.
window_at() { awk -v x="$1" -v y="$2" 'BEGIN { z = 768 / 573; printf "%d %d", 151 + int(x * z), int(y * z) }'; }
click_board() { xdotool mousemove --window "$game_window" $(window_at "$1" "$2") click 1; }
board_colour() { colour_at $(window_at "$1" "$2"); }
# The first price row's box: white while open, pale green once found.
price_x=725
price_y=121
# new_puzzle: Ctrl+N ends the game that is on, if one is, and starts a new one.
game_on=false
new_puzzle() {
    $game_on && xdotool key ctrl+n && sleep 0.3
    xdotool key ctrl+n
    game_on=true
    wait_for $(window_at $price_x $price_y) FFFFFF
}
# enter_by WAY DIGIT: one price on the first row, as WAY enters it.
enter_by() {
    case $1 in
    typed | numeric_pad | keypad_digit)
        click_board $price_x $price_y
        sleep 0.3
        ;;
    esac
    case $1 in
    typed | focused_row) xdotool key "$2" ;;
    numeric_pad | focused_row_numeric_pad) xdotool key "KP_$2" ;;
    keypad_digit) click_board $((650 + 26 * (($2 - 1) % 3))) $((93 + 26 * (($2 - 1) / 3))) ;;
    esac
    sleep 0.3
}
# Each way tries the digits in turn until one is the first fruit's price.
for way in typed keypad_digit numeric_pad focused_row focused_row_numeric_pad; do
    new_puzzle || { fail "no new puzzle before $way: $(board_colour $price_x $price_y)"; continue; }
    for digit in 1 2 3 4 5 6 7 8 9; do
        enter_by $way $digit
        [ "$(board_colour $price_x $price_y)" = D9F2DF ] && break
    done
    [ "$(board_colour $price_x $price_y)" = D9F2DF ] || fail "no price went in by $way"
done
after "the prices"

click_board 121 31
sleep 1
# The pointer out of the way of the count, beside the board.
xdotool mousemove --window "$game_window" 5 760
kill -0 "$program_pid" 2>/dev/null || { echo "FAIL: the logo ended the kiosk"; exit 1; }

# The count: a box at the top of the screen, only while the keys are held.
count_shot() { import -window root -crop 300x64+533+12 +repage "$work/$1.png"; }
count_shot before
xdotool keydown ctrl+alt+shift+k
sleep 1
count_shot held
xdotool keyup k shift alt ctrl
sleep 3
count_shot after
[ "$(compare -metric AE "$work/before.png" "$work/held.png" null: 2>&1)" != 0 ] || fail "no count while the keys were held"
[ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)" = 0 ] || fail "the count stayed after the keys were let go"
kill -0 "$program_pid" 2>/dev/null || { echo "FAIL: a short hold of the teacher's keys ended the game"; exit 1; }
xdotool keydown ctrl+alt+shift+k
sleep 1.5
[ -n "${KRAMIKON_SHOTS:-}" ] && import -window root "$KRAMIKON_SHOTS/kiosk_hold.png"
sleep 2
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
[ $status -eq 0 ] || fail "the game ended with status $status"

# A set whose line 150 repeats line 149: the box at the start holds the keys.
awk 'NR == 150 { print previous; next } { previous = $0; print }' "$work/game/Base/A.eq" >"$work/broken.eq"
"$work/game/kramikon" --kiosk --catalogue "$work/broken.eq" >"$work/log" 2>&1 &
program_pid=$!
tries=0
until grep -q "^Kramikon: " "$work/log" || [ $tries -ge 400 ]; do
    tries=$((tries + 1))
    sleep 0.1
done
sleep 1
box=$(xdotool search --onlyvisible --name '^Kramikon$' 2>/dev/null | head -1)
[ -n "$box" ] || { echo "FAIL: no box at the start"; cat "$work/log"; exit 1; }
box_up() {
    [ "$(xprop -root _NET_CURRENT_DESKTOP | awk '{ print $NF }')" = "$1" ] &&
        xwininfo -id "$box" | grep -q 'Map State: IsViewable'
}
xdotool key ctrl+alt+Right
sleep 0.5
box_up 0 || fail "Ctrl+Alt+Right during the start-up box: desktop $(xprop -root _NET_CURRENT_DESKTOP), $(xwininfo -id "$box" | grep 'Map State')"
xdotool set_desktop 1
sleep 0.5
box_up 1 || fail "a pager's switch during the start-up box: $(xwininfo -id "$box" | grep 'Map State')"
xdotool key Return
wait_for_game_window || { echo "no game window after the box"; cat "$work/log"; exit 1; }
game=$(printf '0x%x' "$game_window")
after "the start-up box"

[ $failures -eq 0 ] && echo "the kiosk took every way of entering a price, stayed in front through every desktop key, switch and box, and ended only at the teacher's keys"
exit $failures
