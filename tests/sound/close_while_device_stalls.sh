#!/bin/sh
# Closing the window ends the real program within a time limit even while
# ALSA's default device blocks the sound thread: the device writes into a
# FIFO that no one opens (the thread waits in the device's open) or that a
# reader holds open without ever reading (the thread waits in a write).
# The window is closed as a window manager closes it, by WM_DELETE_WINDOW.
#   close_while_device_stalls.sh PROGRAM no-reader|idle-reader [LIMIT_MS]
set -u
here=$(dirname "$0")
. "$here/../support/x_server.sh"
program=$1
variant=$2
limit_ms=${3:-1000}
case "$variant" in
    no-reader) stalled_in=wait_for_partner ;;
    idle-reader) stalled_in='(anon_)?pipe_write' ;;
    *) echo "unknown variant $variant"; exit 2 ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/kramikon_stall_XXXXXX")
x_server_pid=
program_pid=
reader_pid=
trap '[ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null; [ -n "$reader_pid" ] && kill "$reader_pid" 2>/dev/null; [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_x_server 1024x768 "$work" || exit 1

mkfifo "$work/device" || exit 1
cat >"$work/.asoundrc" <<ALSA
pcm.!default { type file; slave.pcm null; file "$work/device"; format raw }
ALSA
if [ "$variant" = idle-reader ]; then
    # Opened before the program starts and shrunk to one page, so the first
    # piece of the cue fills it.
    python3 -c '
import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NONBLOCK)
fcntl.fcntl(fd, fcntl.F_SETPIPE_SZ, 4096)
open(sys.argv[2], "w").close()
time.sleep(600)
' "$work/device" "$work/reader_ready" &
    reader_pid=$!
    tries=0
    until [ -e "$work/reader_ready" ] || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    [ -e "$work/reader_ready" ] || { echo "the reader did not open the FIFO"; exit 1; }
fi

HOME=$work QT_QPA_PLATFORM=xcb "$program" 2>"$work/log" &
note_program $!

# The main window (the splash is 800 x 600), then a thread of the program
# stuck in the device.
window=
tries=0
while [ -z "$window" ] && [ $tries -lt 150 ] && kill -0 "$program_pid" 2>/dev/null; do
    for w in $(xdotool search --onlyvisible --name '^Kramikon$' 2>/dev/null); do
        xdotool getwindowgeometry "$w" | grep -q 'Geometry: 794x573' && window=$w
    done
    sleep 0.1
    tries=$((tries + 1))
done
[ -n "$window" ] || { echo "no main window within 15 s"; cat "$work/log"; exit 1; }
stalled() { grep -qxE "$stalled_in" /proc/"$program_pid"/task/*/wchan 2>/dev/null; }
tries=0
until stalled || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
stalled || { echo "no thread of the program waits in $stalled_in"; exit 1; }

close_and_time "$window" "$limit_ms" "closed with the sound device stalled ($variant)"
