#!/bin/sh
# wayland_test.sh PROGRAM APP_ID [--fullscreen]
# On a headless Weston with no X display anywhere, the program opens its
# windows as a native Wayland client under the application id and stays up.
# With --fullscreen it asks the compositor for the full screen and draws the
# whole 1024 x 768 output it is given.
set -u
program=$1
app_id=$2
option=${3:-}
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
game_pid=
finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$runtime"
}
trap finish EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-kramikon \
  --width=1024 --height=768 --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/wayland-kramikon" ] && break
  sleep 0.1
done
[ -S "$runtime/wayland-kramikon" ] || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }

(cd "$runtime" && exec env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
  WAYLAND_DISPLAY=wayland-kramikon WAYLAND_DEBUG=client "$program" $option) >"$runtime/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 150); do
  kill -0 "$game_pid" 2>/dev/null || { echo "the program ended:"; grep -v '^\[' "$runtime/game.log"; exit 1; }
  # Both the main window and the splash are toplevels of their own.
  if [ "$(grep -c "set_app_id(\"$app_id\")" "$runtime/game.log")" -ge 2 ]; then
    sleep 3 # past the splash's fade
    kill -0 "$game_pid" 2>/dev/null || { echo "the program ended after opening:"; grep -v '^\[' "$runtime/game.log"; exit 1; }
    if grep -v '^\[' "$runtime/game.log" | grep -q 'does not support'; then
      echo "Qt warned about the platform:"; grep -v '^\[' "$runtime/game.log" | sort | uniq -c; exit 1
    fi
    if [ "$option" = --fullscreen ]; then
      grep -q 'set_fullscreen' "$runtime/game.log" || { echo "no full screen asked of the compositor"; exit 1; }
      grep -q 'create_buffer(new id wl_buffer@[0-9]*, 0, 1024, 768,' "$runtime/game.log" ||
        { echo "nothing drawn over the whole output:"; grep -E 'configure\(|create_buffer' "$runtime/game.log"; exit 1; }
    fi
    echo "native Wayland windows with app id $app_id $option"
    exit 0
  fi
  sleep 0.1
done
echo "no Wayland toplevel with app id $app_id within 15 s:"
grep -v '^\[' "$runtime/game.log"
grep 'set_app_id' "$runtime/game.log"
exit 1
