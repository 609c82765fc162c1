#!/bin/sh
# What a blind child hears: the real program under the Orca screen reader,
# on a session and accessibility bus of their own, under openbox (which gives
# the window the keyboard), played by keys. Orca's speech log is read after
# every step: at the start the rules are spoken; a wrong digit on the
# focused price row is said to be wrong and a right one right before the
# child moves; the solved puzzle is said with its last price; at the level's
# end its message is spoken with no key pressed; F1 reads the rules again.
# Then every change of state is heard: the next level by its name, a give-up,
# the sound switch, a mode by its name; and a timed game played by keys: its
# level and clock at the start, the time asked for by Ctrl+T, the points after
# the solved puzzle's verdict, the time left at two minutes, and at the
# time-out the points this game made and the best score. Orca runs under the
# Polish locale, as a Polish child's does, so its own words are Polish. The
# clock runs in real time: the test lasts over three minutes.
#   orca_speech.sh PROGRAM
# The puzzles come from a set of one two-fruit puzzle a level, in which
# customer 1 bought one piece of the first fruit and customer 2 one piece of
# each, so the prices are worked out from the totals Orca reads.
set -u
. "$(dirname "$0")/../support/x_server.sh"
program=$1
if ! locale -a 2>/dev/null | grep -qx pl_PL.utf8; then
    echo "no pl_PL.UTF-8 locale: run scripts/setup --tests"
    exit 1
fi
open_test_display orca 1024x768 || exit 1

for level in 0 1 2 3 4 5 6 7 8 9 10 11 12 13; do
    printf '%5d    2    0    1    0    0    1    1    0    0    0    0\n' "$level"
done >"$work/one_a_level.eq"
# Orca writes its log through a buffer; line by line, so each step's words
# are there when the step has been taken.
mkdir -p "$work/.local/share/orca"
cat >"$work/.local/share/orca/orca-customizations.py" <<'PY'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY

export LANG=pl_PL.UTF-8 LANGUAGE=pl LC_ALL=pl_PL.UTF-8
export HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PROGRAM="$program" HERE="$(cd "$(dirname "$0")" && pwd)"
chmod 700 "$work"
dbus-run-session -- sh -c '
    . "$HERE/../support/x_server.sh"
    log=$HOME/orca.log
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    openbox >"$HOME/openbox.log" 2>&1 &
    openbox=$!
    # Started through its interpreter, so that an Orca of another session
    # (which it would refuse to run beside) is not taken for this one.
    /usr/bin/python3 /usr/bin/orca --debug-file="$log" >"$HOME/orca.out" 2>&1 &
    orca=$!
    finish() { [ "$1" = 0 ] || { tail -5 "$log"; cat "$HOME/game.log" "$HOME/orca.out" | tail -5; }; kill $game $orca $openbox $launcher 2>/dev/null; exit "$1"; }
    # Up to 20 s for Orca to speak at all.
    tries=0
    until grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || [ $tries -ge 200 ]; do sleep 0.1; tries=$((tries + 1)); done
    "$PROGRAM" --catalogue "$HOME/one_a_level.eq" >"$HOME/game.log" 2>&1 &
    game=$!
    mark=0
    # heard: what Orca has spoken since the last step, one utterance a line.
    heard() { tail -n +$((mark + 1)) "$log" | sed -n "s/^.* - SPEECH OUTPUT: .\(.*\).{.established.: False}$/\1/p"; }
    step() { mark=$(wc -l <"$log"); [ $# -gt 0 ] && xdotool key --delay 50 "$@"; }
    # until_heard TEXT [SECONDS]: waits for Orca to say TEXT.
    until_heard() {
        tries=0
        until heard | grep -q -F -- "$1" || [ $tries -ge $((${2:-10} * 10)) ]; do sleep 0.1; tries=$((tries + 1)); done
        heard | grep -q -F -- "$1" && return 0
        echo "Orca did not say \"$1\"; it said:"; heard | sed "s/^/    /"
        return 1
    }
    say() { echo "--- $1"; heard | sed "s/^/    /" | cut -c1-300; }
    # read_totals: the two prices worked out from the totals just heard,
    # "Klient 1: 1 gruszka, razem 4,00 zł", "Klient 2: 1 gruszka, 1 śliwka, razem 9,00 zł".
    read_totals() {
        until_heard "Klient 2:" || return 1
        first=$(heard | sed -n "s/.*Klient 1: [^,]*, razem \([0-9]*\),00 zł.*/\1/p" | head -1)
        both=$(heard | sed -n "s/.*Klient 2: .*, razem \([0-9]*\),00 zł.*/\1/p" | head -1)
        [ -n "$first" ] && [ -n "$both" ] || { echo "no totals heard"; return 1; }
        second=$((both - first))
    }

    until_heard "1. Jak zacząć?" 30 || finish 1
    until_heard "4. Rozgrzewka i rozgrywka" 2 || finish 1
    say "at the start"
    # The splash fades over the window for 2.5 s and has the keyboard till then.
    wait_for_game_window || { echo "no game window"; finish 1; }
    step Return
    until_heard "Początek gry" || finish 1
    say "Return: the rules page closes"
    step ctrl+n
    until_heard "Cena" || finish 1
    until_heard "Klient 2:" || finish 1
    say "Ctrl+N: warm-up level 1"
    # "Klient 1: 1 gruszka, razem 4,00 zł" and "Klient 2: 1 gruszka, 1 śliwka, razem 9,00 zł"
    first=$(heard | sed -n "s/.*Klient 1: [^,]*, razem \([0-9]*\),00 zł.*/\1/p" | head -1)
    both=$(heard | sed -n "s/.*Klient 2: .*, razem \([0-9]*\),00 zł.*/\1/p" | head -1)
    [ -n "$first" ] && [ -n "$both" ] || { echo "no totals heard"; finish 1; }
    second=$((both - first))
    wrong=$((first % 9 + 1))
    step "$wrong"
    until_heard "${wrong},00 zł, niewłaściwa" || finish 1
    say "$wrong on the first row (the price is $first zł)"
    step "$first"
    until_heard "${first},00 zł, właściwa" || finish 1
    say "$first on the first row"
    step "$second"
    until_heard "${second},00 zł, właściwa. To są właściwe ceny! Naciśnij Enter" || finish 1
    say "$second on the second row"
    step Return
    until_heard "Na tym poziomie wszystkie ceny znalezione!" 5 || finish 1
    say "Return: the level is done"
    step F1
    until_heard "1. Jak zacząć?" || finish 1
    say "F1: the rules again"
    step Escape
    until_heard "Ten sam poziom" || finish 1
    say "Escape: the rules close, back on the message panel"
    step Down Return
    until_heard "Rozgrzewka, poziom 2, zagadka 1 z 1." || finish 1
    say "Down, Return: the next level"
    step ctrl+n
    until_heard "Gra przerwana. Możesz zacząć nową." || finish 1
    say "Ctrl+N: given up"
    step ctrl+m
    until_heard "Dźwięki wyłączone." || finish 1
    say "Ctrl+M: sound off"
    step Tab
    until_heard "Tryb gry: rozgrzewka" || finish 1
    step space
    until_heard "Tryb gry: rozgrywka." || finish 1
    say "Tab, Space: the mode changed"
    step ctrl+n
    until_heard "Rozgrywka, poziom 2. Zostały 3 minuty." || finish 1
    read_totals || finish 1
    say "Ctrl+N: a timed game"
    step ctrl+t
    until_heard "Masz 0 punktów." || finish 1
    say "Ctrl+T: the time left"
    step "$first" "$second"
    until_heard "To są właściwe ceny!" || finish 1
    until_heard "Masz 2 punkty." || finish 1
    say "the prices typed: the verdict, then the points"
    step Return
    until_heard "Zostały 2 minuty." 70 || finish 1
    say "Return, then the clock at two minutes left"
    step ctrl+t
    until_heard "Masz 2 punkty." || finish 1
    say "Ctrl+T: the time left and the points"
    step
    until_heard "W tej grze zdobywasz 2 punkty. Najlepszy wynik: 2 punkty." 130 || finish 1
    say "the time-out: the points of this game and the best score"
    finish 0
' 2>"$work/bus.log"
