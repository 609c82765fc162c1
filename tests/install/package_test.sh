#!/bin/sh
# package_test.sh BUILD_DIR CPACK VERSION
# Builds the Debian package into a scratch folder, checks its name, its
# dependencies and its contents, unpacks it into a scratch root and starts
# the program from there.
set -eu
build=$1
cpack=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && "$cpack" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log"; exit 1; }
package=$scratch/out/kramikon_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || { echo "no $package:"; ls "$scratch/out"; exit 1; }

failed=0
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libasound2 libpng16-16 fonts-dejavu-core qt6-wayland; do
  echo "$depends" | grep -q "$needed" || { echo "Depends lacks $needed: $depends"; failed=1; }
done
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || { echo "wrong version"; failed=1; }
programs=$(dpkg-deb -c "$package" | awk '$1 ~ /^-..x/ {print $6}' | sort | tr '\n' ' ')
[ "$programs" = "./usr/bin/kramikon ./usr/bin/kramikon-teacher " ] ||
  { echo "programs in the package: $programs"; failed=1; }
for page in ./usr/share/man/man6/kramikon-teacher.6.gz ./usr/share/man/pl/man6/kramikon-teacher.6.gz; do
  dpkg-deb -c "$package" | awk '{print $6}' | grep -qx "$page" || { echo "the package lacks $page"; failed=1; }
done
[ $failed -eq 0 ] || exit 1

dpkg-deb -x "$package" "$scratch/root"
# Installed in /usr, whose bin/ is on every PATH, the menu names the game alone.
grep -qx 'Exec=kramikon' "$scratch/root/usr/share/applications/"*.desktop ||
  { echo "the package's menu entry:"; grep '^Exec' "$scratch/root/usr/share/applications/"*.desktop; exit 1; }
# The teachers' program as packed (stripped): it makes a set and passes it.
"$scratch/root/usr/bin/kramikon-teacher" generate --seed 3 --out "$scratch/set.eq"
"$scratch/root/usr/bin/kramikon-teacher" check "$scratch/set.eq" >/dev/null
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$scratch/none" XDG_DATA_DIRS="$scratch/none" \
  "$scratch/root/usr/bin/kramikon-teacher" worksheet --level rozgrzewka:1 --seed 1 --out "$scratch/sheet.pdf"
[ "$(head -c 5 "$scratch/sheet.pdf")" = "%PDF-" ] || { echo "the packed program's worksheet is no PDF"; exit 1; }
"$here/window_smoke.sh" "$scratch/root/usr/bin/kramikon"
