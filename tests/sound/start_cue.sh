#!/bin/sh
# The start-up cue of the real program reaches the sound device whole: ALSA's
# default device is pointed at a file, and what lands there must be the
# samples of Sound/0.wav.
#   start_cue.sh PROGRAM
set -u
. "$(dirname "$0")/../support/x_server.sh"
program=$1
cue=$(dirname "$program")/Sound/0.wav

open_test_display cue 1024x768 || exit 1

# ALSA reads ~/.asoundrc.
cat >"$work/.asoundrc" <<ALSA
pcm.!default { type file; slave.pcm null; file "$work/device.raw"; format raw }
ALSA
python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
at = 12
while data[at:at + 4] != b"data":
    at += 8 + struct.unpack("<I", data[at + 4:at + 8])[0]
size = struct.unpack("<I", data[at + 4:at + 8])[0]
open(sys.argv[2], "wb").write(data[at + 8:at + 8 + size])
' "$cue" "$work/expected.raw" || exit 1

HOME=$work QT_QPA_PLATFORM=xcb "$program" 2>"$work/log" &
program_pid=$!
expected=$(stat -c %s "$work/expected.raw")
tries=0
while [ "$(stat -c %s "$work/device.raw" 2>/dev/null || echo 0)" -lt "$expected" ] && [ $tries -lt 100 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
sleep 0.3 # nothing more may follow
if cmp "$work/expected.raw" "$work/device.raw"; then
    echo "the start cue reached the device whole ($expected bytes)"
    exit 0
fi
echo "the device got $(stat -c %s "$work/device.raw" 2>/dev/null || echo no) bytes, the cue has $expected"
cat "$work/log"
exit 1
