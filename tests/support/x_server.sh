# Sourced by the scripts that run the real program under X. Other tests start
# their own servers at the same time, so each script gets a free number from
# the server itself and checks that the server it got really answers.
#
# start_x_server WIDTHxHEIGHT FOLDER [reset]
#   starts Xvfb with that screen, keeps its number in FOLDER/display, exports
#   DISPLAY and sets x_server_pid; returns 1 when no server would start.
#   With `reset` the server resets whenever its last client leaves, as
#   xvfb-run's does; otherwise it keeps its state.
start_x_server() {
    x_screen=$1
    x_folder=$2
    x_keep=-noreset
    [ "${3:-}" = reset ] && x_keep=
    for x_attempt in 1 2 3; do
        rm -f "$x_folder/display"
        Xvfb -displayfd 3 -screen 0 "${x_screen}x24" -nolisten tcp $x_keep \
            3>"$x_folder/display" >/dev/null 2>&1 &
        x_server_pid=$!
        x_tries=0
        until [ -s "$x_folder/display" ] || [ "$x_tries" -ge 100 ]; do
            sleep 0.1
            x_tries=$((x_tries + 1))
        done
        DISPLAY=:$(cat "$x_folder/display" 2>/dev/null)
        export DISPLAY
        # Two servers started at the same moment may race for one number.
        xdpyinfo >/dev/null 2>&1 && kill -0 "$x_server_pid" 2>/dev/null && return 0
        kill "$x_server_pid" 2>/dev/null
        x_server_pid=
    done
    echo "no X server would start (tried $x_attempt times)" >&2
    return 1
}

# open_test_display NAME WIDTHxHEIGHT
#   the usual start of a test of the real program: a scratch folder in $work,
#   an X server at 96 ppi with that screen, and at exit the program (its pid
#   in $program_pid), the server and the folder gone; returns 1 when no
#   server would start.
open_test_display() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/kramikon_$1_XXXXXX")
    x_server_pid=
    program_pid=
    trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null; rm -rf "$work"' EXIT
    start_x_server "$2" "$work" || return 1
    echo "Xft.dpi: 96" | xrdb -nocpp -merge
}

# wait_for_game_window
#   waits until the game's window is up and its splash (800 x 600, fading
#   out in 2.5 s) is gone; gives the game's window the keyboard and sets
#   game_window, or returns 1 after 40 s.
wait_for_game_window() {
    game_window=
    x_tries=0
    while [ -z "$game_window" ] && [ $x_tries -lt 400 ]; do
        x_visible=$(xdotool search --onlyvisible --name '^Kramikon$' 2>/dev/null)
        if [ "$(echo "$x_visible" | grep -c .)" -eq 1 ] &&
            ! xdotool getwindowgeometry "$x_visible" 2>/dev/null | grep -q 'Geometry: 800x600$'; then
            game_window=$x_visible
        fi
        x_tries=$((x_tries + 1))
        sleep 0.1
    done
    [ -n "$game_window" ] || return 1
    xdotool windowfocus --sync "$game_window"
}

# colour_at X Y: the hex colour of the game window's pixel (needs game_window).
colour_at() {
    import -window "$game_window" "$work/shot.png"
    convert "$work/shot.png" -format "%[hex:u.p{$1,$2}]" info: | cut -c1-6
}

# wait_for X Y COLOUR: up to 10 s for the game window's pixel to turn COLOUR.
wait_for() {
    tries=0
    while [ "$(colour_at "$1" "$2")" != "$3" ] && [ $tries -lt 50 ]; do
        tries=$((tries + 1))
        sleep 0.2
    done
    [ "$(colour_at "$1" "$2")" = "$3" ]
}

# start_window_manager: openbox on the display, as school lab desktops run
# one; waits up to 5 s for it to manage the screen and sets manager_pid.
start_window_manager() {
    openbox >"$work/openbox.log" 2>&1 &
    manager_pid=$!
    x_tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || [ $x_tries -ge 50 ]; do
        sleep 0.1
        x_tries=$((x_tries + 1))
    done
}

# note_program PID: remembers when the program under test started, so that
# program_alive is not fooled by another process given its number later:
# the shell may reap the program while it waits for a foreground command,
# and the numbers come round again within seconds when tests run side by side.
note_program() {
    program_pid=$1
    program_started=$(sed 's/.*) //' /proc/"$1"/stat 2>/dev/null | cut -d' ' -f20)
}

# program_alive: the noted program still runs (neither gone nor a zombie).
program_alive() {
    x_stat=$(sed 's/.*) //' /proc/"$program_pid"/stat 2>/dev/null) || return 1
    [ -n "$x_stat" ] && [ -n "$program_started" ] &&
        [ "$(echo "$x_stat" | cut -d' ' -f20)" = "$program_started" ] &&
        [ "$(echo "$x_stat" | cut -d' ' -f1)" != Z ]
}

# close_and_time WINDOW LIMIT_MS WHAT: asks the noted program's WINDOW to
# close and waits up to five times LIMIT_MS for it to end; exits the test
# with 0 when it ended with status 0 within LIMIT_MS, else says why (the
# program's threads when it still runs, its log from $work/log otherwise).
close_and_time() {
    python3 "$(dirname "$0")/../support/close_window.py" "$1" || exit 1
    x_start=$(date +%s%N)
    x_deadline_ms=$(($2 * 5))
    elapsed_ms=0
    while program_alive && [ $elapsed_ms -lt $x_deadline_ms ]; do
        sleep 0.01
        elapsed_ms=$((($(date +%s%N) - x_start) / 1000000))
    done
    if program_alive; then
        echo "the program still runs ${x_deadline_ms} ms after its window was closed ($3)"
        for task in /proc/"$program_pid"/task/*; do echo "  $(cat "$task/comm"): $(cat "$task/wchan")"; done
        exit 1
    fi
    wait "$program_pid"
    x_status=$?
    program_pid=
    echo "$3: ended after $elapsed_ms ms, exit status $x_status"
    [ $x_status -eq 0 ] && [ $elapsed_ms -le "$2" ] && exit 0
    echo "allowed: $2 ms and exit status 0; the program said:"
    cat "$work/log"
    exit 1
}
