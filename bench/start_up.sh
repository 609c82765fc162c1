#!/bin/sh
# Start-up of the game against a bare Qt window of 800 × 600, both run in
# turn under one Xvfb at 96 ppi: time from launch to the window mapped and
# painted (for the game: its splash), and peak resident memory 2 s after the
# map. Prints each run, the medians and the two ratios game / bare.
#   bench/start_up.sh BUILD_DIR [ROUNDS]
# The build needs -DKRAMIKON_BENCHMARKS=ON.
set -eu
build=${1:?usage: start_up.sh BUILD_DIR [ROUNDS]}
rounds=${2:-7}
watch=$build/bench/start_watch
bare=$build/bench/bare_window
game=$build/game/kramikon
for program in "$watch" "$bare" "$game"; do
    [ -x "$program" ] || { echo "start_up.sh: $program is missing" >&2; exit 1; }
done

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
while [ ! -s "$work/display" ]; do sleep 0.05; done
DISPLAY=:$(cat "$work/display")
export DISPLAY
echo "Xft.dpi: 96" | xrdb -nocpp -merge

# One start of each, not counted: the libraries come into the page cache.
"$watch" 800 600 EFEFEF "$bare" >/dev/null
"$watch" 800 600 D9F2DF "$game" >/dev/null

: >"$work/bare"
: >"$work/game"
i=0
while [ "$i" -lt "$rounds" ]; do
    "$watch" 800 600 EFEFEF "$bare" >>"$work/bare"
    "$watch" 800 600 D9F2DF "$game" >>"$work/game"
    i=$((i + 1))
done

echo "run  bare: map painted ms, peak KB   game: map painted ms, peak KB"
paste -d' ' "$work/bare" "$work/game" | awk '{ printf "%3d  %6.1f %6.1f %7d        %6.1f %6.1f %7d\n", NR, $1, $2, $3, $4, $5, $6 }'

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_time=$(cut -d' ' -f2 "$work/bare" | median)
game_time=$(cut -d' ' -f2 "$work/game" | median)
bare_peak=$(cut -d' ' -f3 "$work/bare" | median)
game_peak=$(cut -d' ' -f3 "$work/game" | median)
awk -v bt="$bare_time" -v gt="$game_time" -v bp="$bare_peak" -v gp="$game_peak" 'BEGIN {
    printf "median painted: bare %.1f ms, game %.1f ms, ratio %.2f\n", bt, gt, gt / bt
    printf "median peak:    bare %.1f MB, game %.1f MB, ratio %.2f\n", bp / 1024, gp / 1024, gp / bp
}'
