#!/bin/sh
# The Windows build under Wine draws what the Linux build draws: the help
# page the game opens on and the idle warm-up board behind it, both at
# 96 ppi, pixel by pixel. Text is drawn by each system's own font
# rasterizer, so its antialiasing may differ; anything else may not. Prints
# how many pixels differ and where (the boxes of the differing patches),
# and keeps the shots and the differences in $KRAMIKON_SCREENSHOTS if set.
#   same_pixels.sh PORTABLE.zip LINUX_KRAMIKON
set -u
here=$(dirname "$0")
. "$here/../support/x_server.sh"
. "$here/wine.sh"
. "$here/mouse_play.sh"
portable=$1
linux_game=${2:-}
[ -x "$linux_game" ] || { echo "no Linux build to compare with"; exit 77; }
open_wine_display pixels || exit 1
(cd "$work" && unzip -q "$portable") || { echo "cannot unpack $portable"; exit 1; }
game=$(find "$work" -name kramikon.exe | head -1)

# shots NAME: the help page and, a click later, the idle board, as NAME-help.png, NAME-idle.png.
shots() {
    wait_for_game_window || { echo "no game window ($1)"; cat "$work/log"; exit 1; }
    sleep 1
    shot
    cp "$work/shot.png" "$work/$1-help.png"
    click 400 400
    sleep 1
    xdotool mousemove --window "$game_window" 790 569
    sleep 0.5
    shot
    cp "$work/shot.png" "$work/$1-idle.png"
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=
}
HOME=$work QT_QPA_PLATFORM=xcb "$linux_game" >"$work/log" 2>&1 &
program_pid=$!
shots linux
"$wineserver" -k 2>/dev/null
wine_start "$game"
shots windows

failed=0
for page in help idle; do
    a=$work/linux-$page.png
    b=$work/windows-$page.png
    size_a=$(identify -format %wx%h "$a")
    size_b=$(identify -format %wx%h "$b")
    [ "$size_a" = "$size_b" ] || { echo "$page: $size_b under Wine, $size_a on Linux"; failed=1; continue; }
    convert "$a" "$b" -compose difference -composite -colorspace gray -threshold 0 "$work/$page-diff.png"
    count=$(convert "$work/$page-diff.png" -format "%[fx:int(mean*w*h+0.5)]" info:)
    total=$(convert "$a" -format "%[fx:w*h]" info:)
    # The differing patches, largest first: text shows as many small ones.
    patches=$(convert "$work/$page-diff.png" -define connected-components:verbose=true \
        -define connected-components:area-threshold=1 -connected-components 8 null: 2>/dev/null |
        awk '$NF == "gray(255)" || $NF == "srgb(255,255,255)" { print $2 }' | sort -t x -k1,1nr)
    npatches=$(echo "$patches" | grep -c x)
    largest=$(echo "$patches" | head -1)
    box=$(convert "$work/$page-diff.png" -format %@ info: 2>/dev/null)
    echo "$page: $count of $total pixels differ, in $npatches patches within $box; the largest $largest"
    echo "$patches" | head -5 | sed "s/^/  $page patch: /"
    if [ -n "${KRAMIKON_SCREENSHOTS:-}" ]; then
        mkdir -p "$KRAMIKON_SCREENSHOTS"
        cp "$a" "$b" "$work/$page-diff.png" "$KRAMIKON_SCREENSHOTS/"
    fi
    # Antialiasing changes a glyph's edge pixels: patches no larger than a
    # line of text's height, a small share of the board.
    wide=$(echo "$patches" | awk -F'[x+]' '$2 > 24 { n++ } END { print n + 0 }')
    [ "$wide" -eq 0 ] || { echo "$page: $wide patches taller than a line of text"; failed=1; }
    [ "$count" -le $((total / 20)) ] || { echo "$page: more than 5% of the board differs"; failed=1; }
done
exit $failed
