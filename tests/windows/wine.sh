# Sourced by the Windows tier's scripts that run the Windows programs under
# Wine: a scratch folder $work with a Wine prefix of its own in it, on an X
# display of its own at 96 ppi (../support/x_server.sh).
#
# open_wine_display NAME: that folder, display and prefix; at exit the
#   program, Wine, the display and the folder are gone.
# wine_wait PROGRAM ARGS...: runs a Windows program and waits until every
#   process it started in the prefix has ended (an uninstaller copies itself
#   and runs on).
# wine_start PROGRAM ARGS...: starts one, its output in $work/log, its
#   process in $program_pid.
# windows_path PATH: the name a Windows program knows a Linux path by.
wine=$(command -v wine || command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG=-all
# No Mono or Gecko download dialogs while the prefix is made, and no menu
# entries or desktop files made for the user's Linux desktop from the
# shortcuts the installer makes.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Polish names on the command line reach the programs as they are.
export LC_ALL=C.UTF-8

open_wine_display() {
    open_test_display "$1" 1024x768 || return 1
    WINEPREFIX=$work/prefix
    # Wine links the prefix's Desktop and documents to folders of the home.
    HOME=$work
    export WINEPREFIX HOME
    trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; "$wineserver" -k 2>/dev/null; [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null; rm -rf "$work"' EXIT
    "$wine" wineboot --init >/dev/null 2>&1
    "$wineserver" -w
}

wine_wait() {
    "$wine" "$@" >>"$work/wine.log" 2>&1
    wine_status=$?
    "$wineserver" -w
    return $wine_status
}

wine_start() {
    "$wine" "$@" >"$work/log" 2>&1 &
    program_pid=$!
}

windows_path() {
    echo "Z:$1" | tr / '\\'
}
