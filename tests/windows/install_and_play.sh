#!/bin/sh
# The Windows installer end to end under Wine, in a scratch prefix on a
# virtual X display of its own: a silent install into a chosen folder; the
# installed game shows its 794 x 573 board, a warm-up puzzle is solved with
# the mouse from the screen, the level's end brings the message panel; the
# window closed, the program ends; the silent uninstaller leaves neither the
# folder nor the Start-menu entry nor the desktop shortcut. The folder's
# name has a Polish letter, as a school's may.
#   install_and_play.sh SETUP.exe
# With KRAMIKON_SCREENSHOTS set, the screens seen are kept in that folder.
set -u
here=$(dirname "$0")
. "$here/../support/x_server.sh"
. "$here/wine.sh"
. "$here/mouse_play.sh"
setup=$1
[ -f "$setup" ] || { echo "no installer at $setup: build the target windows_packages"; exit 1; }
open_wine_display install || exit 1

keep() { [ -n "${KRAMIKON_SCREENSHOTS:-}" ] && mkdir -p "$KRAMIKON_SCREENSHOTS" && cp "$work/shot.png" "$KRAMIKON_SCREENSHOTS/$1.png"; return 0; }
failed=0

# 1. Silent install, as a school lab deploys it.
folder="$WINEPREFIX/drive_c/Szkoła/Kramikon"
wine_wait "$setup" /S "/D=C:\\Szkoła\\Kramikon" || { echo "the installer failed"; exit 1; }
for file in kramikon.exe kramikon-teacher.exe uninstall.exe Qt6Widgets.dll platforms/qwindows.dll \
    Base/A.eq Base/B.eq Base/E.bt Base/D.bb Sound/0.wav fonts/DejaVuSans.ttf; do
    [ -f "$folder/$file" ] || { echo "not installed: $file"; failed=1; }
done
[ -d "$folder/Work" ] || { echo "not installed: Work"; failed=1; }
shortcuts=$(find "$WINEPREFIX/drive_c" -name Kramikon.lnk | wc -l)
[ "$shortcuts" -eq 2 ] || { echo "$shortcuts shortcuts instead of the Start-menu entry and the desktop's"; failed=1; }
[ $failed -eq 0 ] || exit 1
echo "installed silently with the Start-menu entry and the desktop shortcut"

# 2. The installed game, on a warm-up level 1 of one puzzle, so that solving
# it ends the level.
awk 'substr($0, 1, 5) + 0 == 0 && !first { print; first = 1; next } substr($0, 1, 5) + 0 != 0' \
    "$folder/Base/A.eq" >"$work/one.eq"
wine_start "$folder/kramikon.exe" --catalogue "$(windows_path "$work/one.eq")"
wait_for_game_window || { echo "no game window"; cat "$work/log"; exit 1; }
client=$(xwininfo -id "$game_window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$client" = 794x573 ] || { echo "the game's client area is $client, not 794x573"; failed=1; }
shot
keep help
click 400 400
# The green triangle starts warm-up level 1.
wait_for 400 400 FFFFFF 1 >/dev/null
click 273 31
sleep 1
shot
box=$(box_of white 190x168+600+90)
[ -n "$box" ] || { echo "no price boxes to fill after the start"; keep no_puzzle; exit 1; }
# A shot while the keypad is open, for the record.
set -- $box
click $(($1 + $3 / 2)) $(($2 + 9))
sleep 0.5
shot
keep solving
solve_puzzle || { echo "the puzzle was not solved in $clicks clicks"; shot; keep unsolved; exit 1; }
echo "solved a warm-up puzzle with the mouse in $clicks clicks"
# The dark band says the prices are right; clicking it goes on, here to the
# level's end.
click 397 277
tries=0
until [ -n "$(shot; box_of "$keypad_green")" ] || [ $tries -ge 25 ]; do
    tries=$((tries + 1))
    sleep 0.2
done
set -- $(box_of "$keypad_green") 0 0 0 0
keep message
[ "$3x$4" = 172x148 ] || [ "$3x$4" = 166x142 ] || { echo "no message panel at the level's end: $*"; failed=1; }

# 3. Closed as a window manager closes it: the program ends.
python3 "$here/../support/close_window.py" "$game_window" || exit 1
tries=0
while kill -0 "$program_pid" 2>/dev/null && [ $tries -lt 50 ]; do
    tries=$((tries + 1))
    sleep 0.2
done
if kill -0 "$program_pid" 2>/dev/null; then
    echo "the game still runs 10 s after its window was closed"
    failed=1
else
    program_pid=
    echo "the game ended when its window was closed"
fi

# 4. Silent uninstall: the folder and the shortcuts are gone.
wine_wait "$folder/uninstall.exe" /S || { echo "the uninstaller failed"; exit 1; }
if [ -e "$folder" ]; then
    echo "after uninstalling, the folder holds: $(cd "$folder" && find . | sort | tr '\n' ' ')"
    failed=1
fi
shortcuts=$(find "$WINEPREFIX/drive_c" -name Kramikon.lnk | wc -l)
[ "$shortcuts" -eq 0 ] || { echo "$shortcuts shortcuts left after uninstalling"; failed=1; }
[ $failed -eq 0 ] && echo "uninstalled: the folder and the shortcuts are gone"
exit $failed
