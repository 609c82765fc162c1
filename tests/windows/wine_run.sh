#!/bin/sh
# Runs a Windows program under Wine for the tests: wine_run.sh PROGRAM.exe ARGS...
# Quiet (WINEDEBUG=-all), in the prefix $WINEPREFIX when the caller made one,
# else in a scratch prefix of its own that goes when the program ends; with
# MinGW's C++ runtime on the DLL path, which the tests' programs load from there.
set -eu
wine=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG=-all
# No Mono or Gecko download dialogs while the prefix is made, and no menu
# entries or desktop files made for the user's Linux desktop from the
# shortcuts the installer makes.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
runtime=$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)
threads=$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)
to_windows() { echo "Z:$1" | tr / '\\'; }
export WINEPATH="$(to_windows "$(dirname "$runtime")");$(to_windows "$(dirname "$threads")")"

if [ -n "${WINEPREFIX:-}" ]; then
  exec "$wine" "$@"
fi
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kramikon-wine.XXXXXX")
export WINEPREFIX
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
status=0
"$wine" "$@" || status=$?
exit $status
