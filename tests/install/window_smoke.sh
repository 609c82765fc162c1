#!/bin/sh
# window_smoke.sh PROGRAM [SCREENSHOT]
# Starts PROGRAM from an unrelated working folder on a fresh Xvfb display and
# passes when its 800 x 600 main window "Kramikon" is mapped. An error box
# (also titled Kramikon, but small) or an early exit fails it.
set -u
program=$1
screenshot=${2:-}
work=$(mktemp -d)
xvfb_pid=
game_pid=
finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

mkdir "$work/elsewhere"
(cd "$work/elsewhere" && exec "$program") >"$work/game.log" 2>&1 &
game_pid=$!

for _ in $(seq 150); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "the program ended before its window opened:"; cat "$work/game.log"; exit 1
  fi
  for window in $(xdotool search --onlyvisible --name '^Kramikon$' 2>/dev/null); do
    if xdotool getwindowgeometry "$window" | grep -q 'Geometry: 800x600'; then
      sleep 0.5
      [ -n "$screenshot" ] && import -window root "$screenshot"
      echo "window $window of $program is open"
      exit 0
    fi
  done
  sleep 0.1
done
echo "no 800x600 window named Kramikon within 15 s:"
for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
  echo "  [$(xdotool getwindowname "$window")] $(xdotool getwindowgeometry "$window" | grep Geometry)"
done
cat "$work/game.log"
exit 1
