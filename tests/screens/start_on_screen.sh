#!/bin/sh
# Starts the real game on its own Xvfb with a given screen and Xft.dpi and
# checks the outcome:
#   start_on_screen.sh GAME DPI WIDTHxHEIGHT start
#       the game window maps with a client area of 794 × 573 times DPI / 96
#       (±1 px); with SHOT_DIR set, a screenshot of the game panel is kept;
#   start_on_screen.sh GAME DPI WIDTHxHEIGHT refuse CAPTION [NAME=VALUE...]
#       a message box of that caption appears, and after its OK the program
#       ends with exit code 1.
# NAME=VALUE pairs go into the game's environment. Exit 77: no Xvfb here.
set -eu
. "$(dirname "$0")/../support/x_server.sh"
game=$1 dpi=$2 screen=$3 expect=$4
shift 4
caption=
if [ "$expect" = refuse ]; then
    caption=$1
    shift
fi
for tool in Xvfb xdpyinfo xrdb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "no $tool here"; exit 77; }
done

work=$(mktemp -d)
game_pid=
x_server_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
start_x_server "$screen" "$work" || exit 1
echo "Xft.dpi: $dpi" | xrdb -nocpp -merge

env "$@" "$game" 2>"$work/stderr" &
game_pid=$!

# Waits up to 15 s for a window whose name matches $1; prints its id.
wait_window() {
    i=0
    while [ "$i" -lt 300 ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$game_pid" 2>/dev/null || return 1
        i=$((i + 1))
        sleep 0.05
    done
    return 1
}

size_of() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'
}

if [ "$expect" = refuse ]; then
    box=$(wait_window "^$caption\$") || { echo "no message box \"$caption\""; cat "$work/stderr"; exit 1; }
    echo "message box \"$caption\" shown"
    xdotool windowfocus --sync "$box" key Return 2>/dev/null || xdotool key --window "$box" Return
    status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 1 ] || { echo "exit code $status after OK, expected 1"; exit 1; }
    echo "refused with exit code 1"
    exit 0
fi

# The splash carries the same title and is 800 pixels wide at this scale;
# the game window is the one of the expected size.
want_width=$(awk -v d="$dpi" 'BEGIN { printf "%.0f", 794 * d / 96 }')
want_height=$(awk -v d="$dpi" 'BEGIN { printf "%.0f", 573 * d / 96 }')
fits() {
    awk -v w="$1" -v h="$2" -v ww="$want_width" -v wh="$want_height" \
        'BEGIN { d1 = w - ww; d2 = h - wh; exit !(d1 * d1 <= 1 && d2 * d2 <= 1) }'
}
window=
seen=
i=0
while [ -z "$window" ] && [ "$i" -lt 300 ]; do
    for id in $(xdotool search --onlyvisible --name '^Kramikon$' 2>/dev/null || true); do
        size=$(size_of "$id")
        seen="$seen ${size% *}x${size#* }"
        if fits $size; then
            window=$id
            break
        fi
    done
    kill -0 "$game_pid" 2>/dev/null || break
    i=$((i + 1))
    sleep 0.05
done
[ -n "$window" ] || { echo "no game window of ${want_width}x$want_height (±1); seen:$(echo "$seen" | tr ' ' '\n' | sort -u | tr '\n' ' ')"; cat "$work/stderr"; exit 1; }
set -- $(size_of "$window")
echo "game window ${1}x$2, expected ${want_width}x$want_height (±1)"
if [ -n "${SHOT_DIR:-}" ] && command -v import >/dev/null; then
    sleep 3 # the splash fades
    # The help page clicked away and a game started (the start button at
    # 273, 31 in the window's own pixels), so that tiles and texts show.
    xdotool mousemove --window "$window" 100 100 click 1
    sleep 0.3
    set -- $(awk -v d="$dpi" 'BEGIN { printf "%.0f %.0f", 273 * d / 96, 31 * d / 96 }')
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.5
    import -window "$window" "$SHOT_DIR/screen_$dpi.png"
    echo "screenshot $SHOT_DIR/screen_$dpi.png"
fi
