#!/bin/sh
# window_smoke.sh PROGRAM [SCREENSHOT]
# Starts PROGRAM from an unrelated working folder on a fresh Xvfb display and
# passes when its main window "Kramikon" is mapped with its 794 x 573 client
# area, which comes after the splash (800 x 600). An error box (also titled
# Kramikon, but small) or an early exit fails it.
set -u
. "$(dirname "$0")/../support/x_server.sh"
program=$1
screenshot=${2:-}
work=$(mktemp -d)
x_server_pid=
game_pid=
finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

start_x_server 1024x768 "$work" || exit 1
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

mkdir "$work/elsewhere"
(cd "$work/elsewhere" && exec "$program") >"$work/game.log" 2>&1 &
game_pid=$!

for _ in $(seq 150); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "the program ended before its window opened:"; cat "$work/game.log"; exit 1
  fi
  for window in $(xdotool search --onlyvisible --name '^Kramikon$' 2>/dev/null); do
    if xdotool getwindowgeometry "$window" | grep -q 'Geometry: 794x573'; then
      sleep 0.5
      [ -n "$screenshot" ] && import -window root "$screenshot"
      echo "window $window of $program is open"
      exit 0
    fi
  done
  sleep 0.1
done
echo "no 794x573 window named Kramikon within 15 s:"
for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
  echo "  [$(xdotool getwindowname "$window")] $(xdotool getwindowgeometry "$window" | grep Geometry)"
done
cat "$work/game.log"
exit 1
