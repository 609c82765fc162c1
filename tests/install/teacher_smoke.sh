#!/bin/sh
# teacher_smoke.sh PREFIX
# The teachers' program as installed under PREFIX: both manual pages are
# compressed, format without a warning and name every command, option and
# exit code; the program makes a set and passes it, and prints a worksheet
# from the installed game's data with no display.
set -eu
prefix=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# page_names PAGE HEADINGS...: the page formats without a warning and names
# every command and option and the headings given.
page_names() {
  page=$1
  shift
  [ "$(file -b --mime-type "$prefix/$page")" = application/gzip ] || { echo "$page is not gzip-compressed"; failed=1; }
  MANWIDTH=80 man --warnings -l -Tutf8 "$prefix/$page" >/dev/null 2>"$scratch/warnings" ||
    { echo "$page does not format"; failed=1; }
  [ ! -s "$scratch/warnings" ] || { echo "$page:"; cat "$scratch/warnings"; failed=1; }
  # Without the formatting, the words as a reader sees them.
  man -l "$prefix/$page" 2>/dev/null | col -b >"$scratch/text"
  for word in check generate worksheet --seed --out --level --count --catalogue --help --version \
    rozgrzewka:7 rozgrywka:7 zagadki .local/share/kramikon/class use status --system --shipped --force \
    --set-fingerprint "$@"; do
    grep -q -- "$word" "$scratch/text" || { echo "$page does not name $word"; failed=1; }
  done
}
page_names share/man/man6/kramikon-teacher.6.gz 'check file' 'EXIT STATUS' 'DIFFICULTY' 'LEVELS'
page_names share/man/pl/man6/kramikon-teacher.6.gz 'check plik' 'KOD WYJŚCIA' 'TRUDNOŚĆ' 'POZIOMY'

"$prefix/bin/kramikon-teacher" generate --seed 3 --out "$scratch/set.eq"
"$prefix/bin/kramikon-teacher" check "$scratch/set.eq" >"$scratch/check" ||
  { echo "the installed program rejects its own set:"; cat "$scratch/check"; failed=1; }
# The installed program finds the pictures and the catalogue in ../share/kramikon.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$scratch/none" XDG_DATA_DIRS="$scratch/none" \
  "$prefix/bin/kramikon-teacher" worksheet --level zagadki --seed 1 --out "$scratch/sheet.pdf" 2>"$scratch/errors" ||
  { echo "the installed program makes no worksheet:"; cat "$scratch/errors"; failed=1; }
[ "$(head -c 5 "$scratch/sheet.pdf" 2>/dev/null)" = "%PDF-" ] || { echo "the worksheet is no PDF"; failed=1; }
exit $failed
