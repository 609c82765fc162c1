#!/bin/sh
# ALSA's default device writes into a FIFO, as into a sound server's or a
# recorder's pipe, and the reader goes away: the real program keeps running
# (a puzzle is then solved by keys, each key's cue going to the gone reader's
# device) and closes with exit 0 within the limit.
#   reader_goes_away.sh PROGRAM at-rest|after-cue|mid-cue [LIMIT_MS]
#   at-rest    the reader reads the start-up cue, then leaves once the game
#              window is up and nothing plays
#   after-cue  the reader leaves the moment the start-up cue's last byte is read
#   mid-cue    the reader holds a one-page pipe without reading and leaves
#              while the device waits inside the start-up cue
set -u
here=$(dirname "$0")
. "$here/../support/x_server.sh"
program=$1
variant=$2
limit_ms=${3:-1000}
case "$variant" in
    at-rest | after-cue | mid-cue) ;;
    *) echo "unknown variant $variant"; exit 2 ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/kramikon_reader_XXXXXX")
x_server_pid=
program_pid=
reader_pid=
trap '[ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null; [ -n "$reader_pid" ] && kill "$reader_pid" 2>/dev/null; [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_x_server 1024x768 "$work" || exit 1
echo "Xft.dpi: 96" | xrdb -nocpp -merge

mkfifo "$work/device" || exit 1
cat >"$work/.asoundrc" <<ALSA
pcm.!default { type file; slave.pcm null; file "$work/device"; format raw }
ALSA
# The start-up cue's size: the bytes of its data chunk.
cue_bytes=$(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
at = 12
while data[at:at + 4] != b"data":
    at += 8 + struct.unpack("<I", data[at + 4:at + 8])[0]
print(struct.unpack("<I", data[at + 4:at + 8])[0])
' "$(dirname "$program")/Sound/0.wav") || exit 1

# The reader: open before the program starts; counts what it read in
# $work/read; closes the FIFO and ends when $work/leave appears or, after a
# cue, by itself.
python3 -c '
import fcntl, os, sys, time
fifo, variant, cue_bytes, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
fd = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
if variant == "mid-cue":
    fcntl.fcntl(fd, fcntl.F_SETPIPE_SZ, 4096)
open(os.path.join(work, "reader_ready"), "w").close()
got = 0
while not os.path.exists(os.path.join(work, "leave")):
    if variant != "mid-cue":
        try:
            got += len(os.read(fd, 65536))
        except BlockingIOError:
            pass
        with open(os.path.join(work, "read.new"), "w") as count:
            count.write(str(got))
        os.replace(os.path.join(work, "read.new"), os.path.join(work, "read"))
        if variant == "after-cue" and got >= cue_bytes:
            break
    time.sleep(0.005)
os.close(fd)
' "$work/device" "$variant" "$cue_bytes" "$work" &
reader_pid=$!
tries=0
until [ -e "$work/reader_ready" ] || [ $tries -ge 100 ]; do sleep 0.1; tries=$((tries + 1)); done
[ -e "$work/reader_ready" ] || { echo "the reader did not open the FIFO"; exit 1; }

HOME=$work QT_QPA_PLATFORM=xcb "$program" >"$work/log" 2>&1 &
note_program $!
alive() { program_alive; }
gone() {
    wait "$program_pid"
    echo "the program ended ($1) with exit status $?:"
    program_pid=
    cat "$work/log"
    exit 1
}
read_bytes() { cat "$work/read" 2>/dev/null || echo 0; }

case "$variant" in
mid-cue)
    # The device waits in a write of the start-up cue.
    tries=0
    until grep -qxE '(anon_)?pipe_write' /proc/"$program_pid"/task/*/wchan 2>/dev/null || [ $tries -ge 150 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    [ $tries -lt 150 ] || { echo "no thread of the program waits in a write to the device"; exit 1; }
    touch "$work/leave"
    ;;
after-cue)
    tries=0
    until [ "$(read_bytes)" -ge "$cue_bytes" ] || [ $tries -ge 150 ]; do sleep 0.1; tries=$((tries + 1)); done
    [ "$(read_bytes)" -ge "$cue_bytes" ] || { echo "the reader got $(read_bytes) of the cue's $cue_bytes bytes"; exit 1; }
    ;;
esac
wait_for_game_window || { alive || gone "before its window"; echo "no game window"; cat "$work/log"; exit 1; }
if [ "$variant" = at-rest ]; then
    [ "$(read_bytes)" -ge "$cue_bytes" ] || { echo "the reader got $(read_bytes) of the cue's $cue_bytes bytes"; exit 1; }
    sleep 0.5
    touch "$work/leave"
fi
wait "$reader_pid"
reader_pid=
sleep 0.3
alive || gone "when the reader went away"

# A puzzle solved by keys, as keyboard_play.sh plays it; every key that
# moves the game sends a cue to the device.
# The price box turns COLOUR, the program alive all along.
expect_price() {
    sleep 0.5
    alive || gone "at the cue of $2"
    wait_for 725 121 "$1" 2>/dev/null || { alive || gone "at the cue of $2"; echo "no $1 price box after $2"; exit 1; }
}
xdotool key Return
sleep 0.3
xdotool key ctrl+n
expect_price FFFFFF Ctrl+N
for round in 1 2 3; do
    xdotool key --delay 30 1 2 3 4 5 6 7 8 9
done
expect_price D9F2DF "the digits"

close_and_time "$game_window" "$limit_ms" "the reader went away ($variant): the game played on"
