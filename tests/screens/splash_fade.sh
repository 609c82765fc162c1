#!/bin/sh
# The splash fades on X11 with no input at all: each step of the fade must
# reach the server by itself, so the window's opacity, read every 20 ms,
# passes through many values on its way down.
#   splash_fade.sh PROGRAM
set -u
. "$(dirname "$0")/../support/x_server.sh"
program=$1
open_test_display fade 1024x768 || exit 1

HOME=$work QT_QPA_PLATFORM=xcb "$program" >"$work/log" 2>&1 &
program_pid=$!
# The splash is the 800 x 600 window: the game's own may map in the same
# moment, and either may come first in the list.
splash=
tries=0
while [ -z "$splash" ] && [ $tries -lt 100 ]; do
    for window in $(xdotool search --name '^Kramikon$' 2>/dev/null); do
        xdotool getwindowgeometry "$window" 2>/dev/null | grep -q 'Geometry: 800x600$' && splash=$window
    done
    tries=$((tries + 1))
    sleep 0.05
done
[ -n "$splash" ] || { echo "no splash window"; cat "$work/log"; exit 1; }

opacity() { xprop -id "$splash" _NET_WM_WINDOW_OPACITY 2>/dev/null | awk '$3 ~ /^[0-9]+$/ { print $3 }'; }
# The fade starts once the splash is on the screen.
tries=0
while [ -z "$(opacity)" ] && [ $tries -lt 200 ]; do
    tries=$((tries + 1))
    sleep 0.05
done
# Two seconds of readings, while nothing else happens on the display.
tries=0
while [ $tries -lt 60 ]; do
    opacity >>"$work/opacity"
    tries=$((tries + 1))
    sleep 0.02
done
steps=$(grep -c . "$work/opacity" | tr -d ' ')
distinct=$(sort -u "$work/opacity" | grep -c .)
lowest=$(grep . "$work/opacity" | sort -n | head -1)
echo "$distinct different opacities in $steps readings, the lowest $lowest"
# Fully opaque is 4294967295; by then the splash is well under half of it.
[ "$distinct" -ge 10 ] && [ "${lowest:-4294967295}" -lt 2147483648 ]
