#!/bin/sh
# command_line_test.sh PROGRAM VERSION
# The options work with no display at all; wrong ones and a missing display
# end with their own exit codes and a sentence, never a Qt abort.
set -u
program=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# expect CODE PATTERN ARGUMENTS...: runs without any display (but for the
# assignment in $with, if any) and checks the exit code and that
# stdout+stderr match PATTERN.
with=
expect() {
  code=$1 pattern=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch" $with \
    "$program" "$@" >"$scratch/out" 2>&1 </dev/null
  got=$?
  if [ $got -ne "$code" ] || ! grep -q -- "$pattern" "$scratch/out"; then
    echo "FAILED: kramikon $*: exit $got (want $code), output:"; sed 's/^/  /' "$scratch/out"
    failed=1
  fi
}

expect 0 "^kramikon $version\$" --version
expect 0 "^kramikon $version\$" -v
expect 0 '^Użycie: kramikon' --help
expect 0 '^Użycie: kramikon' -h
expect 2 'nieznana opcja' --no-such-option
expect 2 'nieznana opcja' -x
expect 2 'niepotrzebny argument' some-file
expect 2 'wymaga nazwy' -platform
expect 2 'opcja --catalogue wymaga nazwy pliku' --catalogue
expect 2 'opcja --catalogue wymaga nazwy pliku' --catalogue=
expect 0 '--catalogue PLIK' --help
expect 0 'kiosk' --help
expect 0 'Ctrl+Alt+Shift+K' --help
expect 0 'Ctrl+N' --help
expect 1 'xvfb-run'
expect 1 'xvfb-run' --fullscreen
expect 1 'xvfb-run' --kiosk
expect 1 'xvfb-run' --catalogue set.eq

# Displays that are named but do not answer: a Wayland socket nobody listens
# on (in $XDG_RUNTIME_DIR), an X display without a server.
python3 -c 'import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.close()' "$scratch/wayland-dead"
with=WAYLAND_DISPLAY=wayland-dead expect 1 'xvfb-run'
with=DISPLAY=:65000 expect 1 'xvfb-run'
exit $failed
