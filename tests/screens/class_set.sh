#!/bin/sh
# A class's own puzzle set on the real program: a set made by
# kramikon-teacher and put in the user's class folder with its `use`
# command is played with the keyboard
# (its first warm-up puzzle has three customers, the shipped one two);
# --catalogue, under a name that is no UTF-8, takes the place of that
# folder's set; a teacher's file that
# cannot be read, and a --catalogue file that is not there, get the error
# naming them.
#   class_set.sh PROGRAM TEACHER_PROGRAM
set -u
. "$(dirname "$0")/../support/x_server.sh"
program=$1
teacher=$2
open_test_display class 1024x768 || exit 1

# The teacher's set: a generated one whose warm-up level 1 is made of the
# three-fruit lines of its warm-up level 5, in their rising order, so that
# the set stays sound.
"$teacher" generate --seed 7 --out "$work/generated.eq" || exit 1
mkdir -p "$work/school"
awk 'substr($0, 1, 5) + 0 == 4 && substr($0, 6, 5) + 0 == 3 { print "    0" substr($0, 6) }' \
    "$work/generated.eq" >"$work/three_first.eq"
[ -s "$work/three_first.eq" ] || { echo "the generated set has no three-fruit line on warm-up level 5"; exit 1; }
awk 'substr($0, 1, 5) + 0 != 0' "$work/generated.eq" >>"$work/three_first.eq"

# start_game [OPTION...]: the program on the scratch data folders, its output in $work/log.
start_game() {
    HOME=$work XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/school QT_QPA_PLATFORM=xcb \
        "$program" "$@" >"$work/log" 2>&1 &
    program_pid=$!
}
stop_game() {
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=
}
# wait_for_message TEXT: up to 40 s for an error box's line on stderr.
wait_for_message() {
    tries=0
    while ! grep -qF "Kramikon: $1" "$work/log" && [ $tries -lt 400 ]; do
        tries=$((tries + 1))
        sleep 0.1
    done
    grep -qF "Kramikon: $1" "$work/log"
}
# The middles of the first and the third price row's box, and of the third
# customer's first piece.
first_price="725 121"
third_price="725 241"
third_piece="43 235"
row_green=D9F2DF
failed=0

# 1. The user's set, played with the keyboard.
XDG_DATA_HOME=$work/data "$teacher" use "$work/three_first.eq" >"$work/use.log" ||
    { echo "use refuses the set:"; cat "$work/use.log"; exit 1; }
start_game
wait_for_game_window || { echo "no game window"; cat "$work/log"; exit 1; }
xdotool key Return
sleep 0.3
xdotool key ctrl+n
wait_for $third_price FFFFFF || { echo "no third price row: the teacher's set was not played"; failed=1; }
piece=$(colour_at $third_piece)
[ "$piece" != "$row_green" ] || { echo "the third customer's basket is empty"; failed=1; }
for round in 1 2 3; do
    xdotool key --delay 30 1 2 3 4 5 6 7 8 9
done
wait_for $third_price $row_green || { echo "the third price is not found"; failed=1; }
xdotool key Return
wait_for $first_price FFFFFF || { echo "no next puzzle after Enter"; failed=1; }
stop_game
[ $failed -eq 0 ] && echo "played the teacher's three-customer puzzle"

# 2. --catalogue before the user's set, here the generated set whose first
# warm-up puzzle has two customers; the file's name is Latin-2, not UTF-8,
# and is opened as it is.
XDG_DATA_HOME=$work/data "$teacher" use "$work/generated.eq" >"$work/use.log" || { cat "$work/use.log"; exit 1; }
latin2=$(printf '%s/zestaw_\277\363\263w.eq' "$work")
cp "$work/three_first.eq" "$latin2"
start_game --catalogue "$latin2"
wait_for_game_window || { echo "no game window with --catalogue"; cat "$work/log"; exit 1; }
xdotool key Return
sleep 0.3
xdotool key ctrl+n
wait_for $third_price FFFFFF || { echo "--catalogue was not played"; failed=1; }
stop_game

# 3. Files that cannot be read get the box naming them.
rm "$work/data/kramikon/class/A.eq"
mkdir "$work/data/kramikon/class/A.eq"
start_game
wait_for_message "W miejscu pliku $work/data/kramikon/class/A.eq jest folder." ||
    { echo "no error naming the teacher's folder:"; cat "$work/log"; failed=1; }
stop_game
rmdir "$work/data/kramikon/class/A.eq"
start_game --catalogue "$work/no_such.eq"
wait_for_message "Nie ma pliku $work/no_such.eq." ||
    { echo "no error naming the missing --catalogue file:"; cat "$work/log"; failed=1; }
stop_game
exit $failed
