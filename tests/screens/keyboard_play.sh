#!/bin/sh
# A puzzle played with the keyboard alone on the real program: a key closes
# the help page, Ctrl+N starts warm-up level 1, digits typed on the focused
# price rows find every price, Enter goes on to the next puzzle.
#   keyboard_play.sh PROGRAM SCREEN [OPTION]   (SCREEN like 1024x768)
# With --fullscreen the window must cover the screen, the board scaled.
set -u
. "$(dirname "$0")/../support/x_server.sh"
program=$1
screen=$2
option=${3:-}
open_test_display keys "$screen" || exit 1

HOME=$work QT_QPA_PLATFORM=xcb "$program" $option >"$work/log" 2>&1 &
program_pid=$!
wait_for_game_window || { echo "no game window"; cat "$work/log"; exit 1; }
window=$game_window

size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
if [ "$option" = --fullscreen ]; then
    tries=0
    while [ "$(size)" != "$screen" ] && [ $tries -lt 50 ]; do
        tries=$((tries + 1))
        sleep 0.1
    done
    [ "$(size)" = "$screen" ] || { echo "the window is $(size) on a $screen screen"; exit 1; }
fi
width=$(size | cut -dx -f1)
height=$(size | cut -dx -f2)
colour_at() {
    import -window "$window" "$work/shot.png"
    # The board is 794 x 573, scaled by the largest factor that fits, centred.
    point=$(awk -v w="$width" -v h="$height" -v x="$1" -v y="$2" 'BEGIN {
        zoom = w / 794 < h / 573 ? w / 794 : h / 573
        left = int((w - int(794 * zoom + 0.5)) / 2); top = int((h - int(573 * zoom + 0.5)) / 2)
        printf "%d,%d", left + int(x * zoom), top + int(y * zoom) }')
    convert "$work/shot.png" -format "%[hex:u.p{$point}]" info: | cut -c1-6
}
# The middle of the first price row's box.
price_x=$((480 + 214 + 31))
price_y=$((83 + 29 + 9))
# Waits up to 5 s for that box to turn `colour`.
wait_for() {
    tries=0
    while [ "$(colour_at $price_x $price_y)" != "$1" ] && [ $tries -lt 25 ]; do
        tries=$((tries + 1))
        sleep 0.2
    done
    [ "$(colour_at $price_x $price_y)" = "$1" ]
}

xdotool key Return
sleep 0.3
xdotool key ctrl+n
wait_for FFFFFF || { echo "no open price after Ctrl+N"; cat "$work/log"; exit 1; }
# Each digit goes to the focused row; a right one moves the focus on.
for round in 1 2 3; do
    xdotool key --delay 30 1 2 3 4 5 6 7 8 9
done
wait_for D9F2DF || { echo "the first price is not found: $(colour_at $price_x $price_y)"; exit 1; }
xdotool key Return
wait_for FFFFFF || { echo "no next puzzle after Enter: $(colour_at $price_x $price_y)"; exit 1; }
echo "played a puzzle with the keyboard on a ${width}x$height window"
