#!/bin/sh
# linked_libraries.sh PROGRAM
# The teachers' program makes sets and worksheets where no window may ever
# open (a terminal, a school's server): it must not load Qt Widgets, the
# sound library or the X connection library on its own account.
set -eu
program=$1

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "readelf lists no needed library for $program"; exit 1; }
failed=0
for library in $needed; do
  case $library in
    libQt6Widgets.* | libasound.* | libxcb.*) echo "$program needs $library"; failed=1 ;;
  esac
done
# Qt Gui, which writes the PDF, loads libxcb through libX11 itself; widgets
# and sound must not come in even that way.
if ldd "$program" | grep -E 'libQt6Widgets|libasound'; then
  echo "$program loads the libraries above through another"
  failed=1
fi
exit $failed
