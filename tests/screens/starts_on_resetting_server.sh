#!/bin/sh
# Many starts of the real program, each right after the previous one was
# killed, on one X server that resets whenever its last client leaves (as
# xvfb-run's does): every start must find the display and map its window.
#   starts_on_resetting_server.sh PROGRAM [STARTS]
# Nothing else may be connected while the program connects, or the server
# would not reset: the program's first cue, which it plays once its window is
# shown, says it is past Qt's connection, and only then does xdotool look for
# the mapped window.
set -u
. "$(dirname "$0")/../support/x_server.sh"
program=$1
starts=${2:-100}

work=$(mktemp -d "${TMPDIR:-/tmp}/kramikon_restarts_XXXXXX")
x_server_pid=
program_pid=
trap '[ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null; [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_x_server 1024x768 "$work" reset || exit 1
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
cat >"$work/.asoundrc" <<ALSA
pcm.!default { type file; slave.pcm null; file "$work/cue.raw"; format raw }
ALSA

# Waits until the program's window is mapped; 1 when the program ended first
# or 10 s went by. (xdotool's own --sync looks only twice a second.)
mapped() {
    tries=0
    until [ -e "$work/cue.raw" ] && xdotool search --onlyvisible --pid "$program_pid" --name '^Kramikon$' \
        >/dev/null 2>&1; do
        kill -0 "$program_pid" 2>/dev/null && [ $tries -lt 1000 ] || return 1
        sleep 0.01
        tries=$((tries + 1))
    done
}

failures=0
start=1
while [ $start -le "$starts" ]; do
    rm -f "$work/cue.raw"
    HOME=$work "$program" 2>"$work/log" &
    program_pid=$!
    if ! mapped; then
        failures=$((failures + 1))
        echo "start $start did not map its window; it said:"
        sed 's/^/    /' "$work/log"
    fi
    kill -9 "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=
    start=$((start + 1))
done
echo "$((starts - failures)) of $starts starts mapped their window"
[ $failures -eq 0 ]
