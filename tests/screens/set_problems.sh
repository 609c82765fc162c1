#!/bin/sh
# A teacher's set that breaks three rules, on the real program: one box at
# start-up names all three lines, and once it is closed a sound level plays.
#   set_problems.sh PROGRAM TEACHER_PROGRAM
set -u
. "$(dirname "$0")/../support/x_server.sh"
program=$1
teacher=$2
open_test_display set_problems 1024x768 || exit 1

# Lines 1-11 are warm-up level 1, left sound; line 12 gets a basket of nine,
# line 100 a field that is no number, line 150 the puzzle of line 149.
"$teacher" generate --seed 7 --out "$work/generated.eq" || exit 1
awk 'NR == 12 { print substr($0, 1, 15) "    5    4    0" substr($0, 31); next }
     NR == 100 { print substr($0, 1, 5) "    x" substr($0, 11); next }
     NR == 150 { print previous; next }
     { previous = $0; print }' "$work/generated.eq" >"$work/broken.eq"

HOME=$work XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/school QT_QPA_PLATFORM=xcb \
    "$program" --catalogue "$work/broken.eq" >"$work/log" 2>&1 &
program_pid=$!

# The box's text is on stderr too, after "Kramikon: ".
tries=0
until grep -q "^Kramikon: " "$work/log" || [ $tries -ge 400 ]; do
    tries=$((tries + 1))
    sleep 0.1
done
sleep 1
failed=0
[ "$(grep -c '^Kramikon: ' "$work/log")" -eq 1 ] || { echo "not one box at start-up:"; cat "$work/log"; failed=1; }
for line in "Kramikon: Zestaw zagadek $work/broken.eq ma 3 problemy." \
    "wiersz 12: klient 1 kupił 9 szt., a koszyk mieści 8." \
    "wiersz 100: kolumny 6–10 (liczba owoców): „    x” nie jest liczbą całkowitą." \
    "wiersz 150: ta sama zagadka co w wierszu 149 tego samego poziomu."; do
    grep -qF "$line" "$work/log" || { echo "the box does not say: $line"; failed=1; }
done

# Closed with Enter, as a teacher would.
box=$(xdotool search --onlyvisible --name '^Kramikon$' 2>/dev/null | head -1)
[ -n "$box" ] || { echo "no box on the screen"; exit 1; }
xdotool windowfocus --sync "$box" key Return
wait_for_game_window || { echo "no game window after the box"; cat "$work/log"; exit 1; }

# Warm-up level 1 plays: every digit typed in turn finds the first price.
xdotool key Return
sleep 0.3
xdotool key ctrl+n
wait_for 725 121 FFFFFF || { echo "no puzzle of the sound level"; failed=1; }
xdotool key --delay 30 1 2 3 4 5 6 7 8 9
wait_for 725 121 D9F2DF || { echo "the first price of the sound level is not found"; failed=1; }
[ "$(grep -c '^Kramikon: ' "$work/log")" -eq 1 ] || { echo "another box while playing:"; cat "$work/log"; failed=1; }
exit $failed
