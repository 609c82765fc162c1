#!/bin/sh
# class_set_install.sh BUILD_DIR CMAKE
# A teacher's day with the game installed the no-root way the README gives
# (cmake --install build --prefix ~/.local, where the game's own data folder
# is inside the user's data folder): the menu entry starts the game with a
# PATH that lacks ~/.local/bin; kramikon-teacher use puts a generated
# set in place and the game plays it; use --shipped goes back and the game
# plays its own puzzles. The installed Base/A.eq stays byte for byte as
# installed throughout.
set -u
build=$1
cmake=$2
. "$(dirname "$0")/../support/x_server.sh"
open_test_display class_install 1024x768 || exit 1

home=$work/home
prefix=$home/.local
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
shipped=$prefix/share/kramikon/Base/A.eq
cp "$shipped" "$work/installed_A.eq"
teacher() {
    env -u XDG_DATA_HOME -u XDG_DATA_DIRS HOME="$home" "$prefix/bin/kramikon-teacher" "$@"
}
failed=0
unchanged() {
    cmp -s "$shipped" "$work/installed_A.eq" || { echo "the installed Base/A.eq changed $1"; failed=1; }
}

# The menu entry straight after the install: the session's PATH was set at
# login, before ~/.local/bin was there, and (as under sudo) no runtime folder
# is named. The entry starts the installed game, which says nothing in English.
mkdir "$work/tmp"
if ! env -u XDG_DATA_HOME -u XDG_DATA_DIRS -u XDG_RUNTIME_DIR HOME="$home" PATH=/usr/bin:/bin TMPDIR="$work/tmp" \
    QT_QPA_PLATFORM=xcb gio launch "$prefix"/share/applications/*.desktop >"$work/entry.log" 2>&1; then
    echo "the menu entry does not start:"; cat "$work/entry.log"; failed=1
elif ! wait_for_game_window; then
    echo "no game window from the menu entry:"; cat "$work/entry.log"; failed=1
else
    program_pid=$(xdotool getwindowpid "$game_window")
    [ "$(readlink "/proc/$program_pid/exe")" = "$prefix/bin/kramikon" ] ||
        { echo "the menu entry started $(readlink "/proc/$program_pid/exe"), not the installed game"; failed=1; }
    kill "$program_pid"
    tries=0
    while kill -0 "$program_pid" 2>/dev/null && [ $tries -lt 50 ]; do sleep 0.1; tries=$((tries + 1)); done
    program_pid=
    [ ! -s "$work/entry.log" ] || { echo "the game started from the menu said:"; cat "$work/entry.log"; failed=1; }
fi

# A generated set whose warm-up level 1 is the three-fruit lines of its
# warm-up level 5, in their rising order: its first puzzle has a third
# customer, the shipped set's has two.
teacher generate --seed 11 --out "$work/generated.eq" 2>/dev/null || exit 1
awk 'substr($0, 1, 5) + 0 == 4 && substr($0, 6, 5) + 0 == 3 { print "    0" substr($0, 6) }' \
    "$work/generated.eq" >"$work/set.eq"
[ -s "$work/set.eq" ] || { echo "the generated set has no three-fruit line on warm-up level 5"; exit 1; }
awk 'substr($0, 1, 5) + 0 != 0' "$work/generated.eq" >>"$work/set.eq"

# customers_of_first_puzzle: starts the installed game as the user, opens
# warm-up level 1 and prints 2 or 3, by whether the third price row's box is
# shown; the game is stopped again.
customers_of_first_puzzle() {
    env -u XDG_DATA_HOME -u XDG_DATA_DIRS HOME="$home" QT_QPA_PLATFORM=xcb "$prefix/bin/kramikon" \
        >"$work/log" 2>&1 &
    program_pid=$!
    wait_for_game_window || { echo "no game window" >&2; cat "$work/log" >&2; echo 0; return; }
    xdotool key Return
    sleep 0.3
    xdotool key ctrl+n
    if ! wait_for 725 121 FFFFFF; then
        echo "no puzzle on the board" >&2
        echo 0
    elif [ "$(colour_at 725 241)" = FFFFFF ]; then
        echo 3
    else
        echo 2
    fi
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=
}

teacher use "$work/set.eq" >"$work/use.log" || { echo "use refused the set:"; cat "$work/use.log"; exit 1; }
grep -qxF "Zestaw ustawiony dla tego użytkownika: $prefix/share/kramikon/class/A.eq" "$work/use.log" ||
    { echo "use does not say where the set went:"; cat "$work/use.log"; failed=1; }
unchanged "by use"
[ "$(teacher status)" = "Gra gra zestawem klasy tego użytkownika: $prefix/share/kramikon/class/A.eq" ] ||
    { echo "status after use: $(teacher status)"; failed=1; }
customers=$(customers_of_first_puzzle)
[ "$customers" = 3 ] || { echo "the game did not play the class's set (first puzzle: $customers customers)"; failed=1; }
grep -q "^Kramikon: " "$work/log" && { echo "a box with the class's set:"; cat "$work/log"; failed=1; }
unchanged "by the game with the class's set"

teacher use --shipped >"$work/use.log" || { cat "$work/use.log"; failed=1; }
[ "$(teacher status)" = "Gra gra zestawem dołączonym do gry: $shipped" ] ||
    { echo "status after use --shipped: $(teacher status)"; failed=1; }
customers=$(customers_of_first_puzzle)
[ "$customers" = 2 ] || { echo "the game did not go back to its own set (first puzzle: $customers customers)"; failed=1; }
grep -q "^Kramikon: " "$work/log" && { echo "a box with the shipped set:"; cat "$work/log"; failed=1; }
unchanged "by use --shipped and the game"
exit $failed
