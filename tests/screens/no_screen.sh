#!/bin/sh
# A display that answers but has no monitor on: the real program says so in
# one sentence on stderr and ends with a non-zero exit within 2 s (or
# LIMIT_MS), as it does with no display at all, instead of waiting with a
# window shown nowhere.
#   no_screen.sh PROGRAM VARIANT [LIMIT_MS]
# VARIANT:
#   wayland-no-output    a headless Weston with no output
#   x-output-off         Xvfb after `xrandr --output screen --off` (xrandr
#                        fails to shrink the screen, but the output is off);
#                        exits 77 where the server keeps its output on
# On both Qt stands in a screen of 0 x 0.
#   no-screen            Qt with no screen at all (offscreen, an empty screen list)
#   zero-size-screen     Qt's only screen 0 x 0 (offscreen)
set -u
here=$(dirname "$0")
. "$here/../support/x_server.sh"
program=$1
variant=$2
limit_ms=${3:-2000}
work=$(mktemp -d "${TMPDIR:-/tmp}/kramikon_no_screen_XXXXXX")
chmod 700 "$work"
x_server_pid=
weston_pid=
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null; rm -rf "$work"' EXIT

# The program with its environment: no display but the one named.
set -- env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_RUNTIME_DIR="$work"
case "$variant" in
wayland-no-output)
    XDG_RUNTIME_DIR=$work weston --backend=headless-backend.so --no-outputs --socket=wayland-kramikon --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    weston_pid=$!
    tries=0
    until [ -S "$work/wayland-kramikon" ] || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    [ -S "$work/wayland-kramikon" ] || { echo "weston did not start"; cat "$work/weston.log"; exit 1; }
    set -- "$@" WAYLAND_DISPLAY=wayland-kramikon
    ;;
x-output-off)
    start_x_server 1024x768 "$work" || exit 1
    xrandr --output screen --off >"$work/xrandr.log" 2>&1
    if xrandr --listmonitors | grep -q '^ *[0-9]*:'; then
        echo "this Xvfb keeps its output on after xrandr --output screen --off:"
        cat "$work/xrandr.log"
        exit 77
    fi
    set -- "$@" DISPLAY="$DISPLAY"
    ;;
no-screen | zero-size-screen)
    size=
    [ "$variant" = zero-size-screen ] && size='{"width":0,"height":0,"logicalDpi":96}'
    echo "{\"screens\":[$size]}" >"$work/screens.json"
    set -- "$@" QT_QPA_PLATFORM="offscreen:configfile=$work/screens.json"
    ;;
*)
    echo "unknown variant $variant"
    exit 2
    ;;
esac

start=$(date +%s%N)
"$@" "$program" >"$work/out" 2>"$work/err" </dev/null &
program_pid=$!
# A program that waits is stopped, so the test tells how long.
(sleep $((limit_ms * 3 / 1000 + 1)) && kill "$program_pid") >/dev/null 2>&1 &
watchdog_pid=$!
wait "$program_pid"
status=$?
elapsed_ms=$((($(date +%s%N) - start) / 1000000))
kill "$watchdog_pid" 2>/dev/null

failed=0
[ "$status" -ne 0 ] && [ "$elapsed_ms" -le "$limit_ms" ] || {
    echo "exit status $status after $elapsed_ms ms (want non-zero within $limit_ms ms)"
    failed=1
}
lines=$(cat "$work/out" "$work/err" | grep -c .)
if [ "$lines" -ne 1 ] || ! grep -q '^Kramikon nie widzi żadnego włączonego monitora .*\.$' "$work/err"; then
    echo "want one sentence on stderr, got $lines lines:"
    cat "$work/out" "$work/err"
    failed=1
fi
[ $failed -eq 0 ] && echo "no monitor on ($variant): $(cat "$work/err") exit $status after $elapsed_ms ms"
exit $failed
