#!/bin/sh
# install_test.sh BUILD_DIR CMAKE APP_ID
# Installs into a scratch prefix, moves the whole prefix elsewhere, checks
# what is there (and what is not), validates the desktop entry and metainfo,
# starts the moved program from another working folder, and uninstalls it.
set -eu
build=$1
cmake=$2
app_id=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cmake" --install "$build" --prefix "$scratch/first" >"$scratch/install.log"
# This install's list of files, before another test's install replaces it.
mkdir "$scratch/build"
cp "$build/install_manifest.txt" "$scratch/build/"
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved

failed=0
for file in \
  bin/kramikon bin/kramikon-teacher \
  share/kramikon/Base/A.eq share/kramikon/Base/B.eq share/kramikon/Base/E.bt share/kramikon/Base/D.bb \
  share/kramikon/Sound/0.wav share/kramikon/Sound/8.wav \
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$app_id.svg" \
  "share/icons/hicolor/16x16/apps/$app_id.png" "share/icons/hicolor/256x256/apps/$app_id.png" \
  share/man/man6/kramikon.6.gz share/man/man6/kramikon-teacher.6.gz share/man/pl/man6/kramikon-teacher.6.gz \
  share/doc/kramikon/copyright share/doc/kramikon/LICENSES/GPL-3.0-or-later.txt \
  share/doc/kramikon/LICENSES/CC-BY-SA-4.0.txt
do
  [ -f "$prefix/$file" ] || { echo "missing: $file"; failed=1; }
done
[ -d "$prefix/share/kramikon/Work" ] || { echo "missing: share/kramikon/Work/"; failed=1; }
[ ! -e "$prefix/share/kramikon/Work/A.txt" ] || { echo "the exit marker was installed"; failed=1; }
# The game and the teachers' program are all that runs: no tests, no content tools.
extra=$(find "$prefix" -type f -perm -u+x ! -path "$prefix/bin/kramikon" ! -path "$prefix/bin/kramikon-teacher")
[ -z "$extra" ] || { echo "installed programs besides bin/kramikon and bin/kramikon-teacher: $extra"; failed=1; }
[ "$(file -b --mime-type "$prefix/share/icons/hicolor/48x48/apps/$app_id.png")" = image/png ] ||
  { echo "the 48x48 icon is not a PNG"; failed=1; }
[ $failed -eq 0 ] || exit 1

desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml"
man --warnings -l -Tutf8 "$prefix/share/man/man6/kramikon.6.gz" 2>"$scratch/manual.warnings" |
  col -b | tr -s ' \t\n' '   ' >"$scratch/manual"
[ ! -s "$scratch/manual.warnings" ] || { cat "$scratch/manual.warnings"; exit 1; }
for named in Ctrl+N Ctrl+M Ctrl+Q F11 F1 Work/A.txt Ctrl+Alt+Shift+K --kiosk --fullscreen "40 points" --catalogue XDG_DATA_HOME \
    .local/share/kramikon/class "kramikon-teacher use"; do
  grep -q -- "$named" "$scratch/manual" || { echo "the manual does not name $named"; exit 1; }
done
"$here/teacher_smoke.sh" "$prefix"

"$here/window_smoke.sh" "$prefix/bin/kramikon"

# The README's uninstall takes away every file installed, and the game's own
# folders, and leaves a class's set a teacher put there.
mkdir "$prefix/share/kramikon/class"
echo "a teacher's set" >"$prefix/share/kramikon/class/A.eq"
"$here/../../scripts/uninstall" "$prefix" "$scratch/build" >/dev/null
left=$(find "$prefix" -type f ! -path "$prefix/share/kramikon/class/A.eq")
[ -z "$left" ] || { echo "left after the uninstall: $left"; exit 1; }
[ -f "$prefix/share/kramikon/class/A.eq" ] || { echo "the uninstall removed the class's set"; exit 1; }
for folder in Base Sound Work; do
  [ ! -e "$prefix/share/kramikon/$folder" ] || { echo "the uninstall left share/kramikon/$folder"; exit 1; }
done
