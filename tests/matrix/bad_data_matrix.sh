#!/bin/sh
# Breaks one file of a copied game installation at a time and plays the real
# program on it under its own X server: the program must not crash or hang,
# every error box must name the broken file (and one must show where the
# break is one the game has to notice), the window must answer a click
# afterwards, and peak memory must stay bounded.
#
# bad_data_matrix.sh GAME_DIR FILE [FAULT ...]
#   GAME_DIR  the built program with Base/, Sound/ and Work/ beside it
#   FILE      Base/A.eq, Base/B.eq, Base/E.bt, Base/D.bb or Sound/1.wav
#   FAULT     missing empty half garbled oversized long-line folder (all when
#             none given)
# Environment: MATRIX_MEMORY_MB (peak memory allowed, default 150),
#   MATRIX_TIMEOUT (seconds allowed for each wait, default 15),
#   MATRIX_SHOTS (a folder: a screenshot of every case is left there).
# Prints one table row per case: file | fault | boxes | what the boxes said |
# a puzzle on the board after start | window answers | peak memory.
set -u
. "$(dirname "$0")/../support/x_server.sh"

game=$1
file=$2
shift 2
faults=${*:-missing empty half garbled oversized long-line folder}
memory_mb=${MATRIX_MEMORY_MB:-150}
timeout=${MATRIX_TIMEOUT:-15}
name=$(basename "$file")

work=$(mktemp -d "${TMPDIR:-/tmp}/kramikon_matrix_XXXXXX")
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 2' INT TERM
export QT_QPA_PLATFORM=xcb

# What the expected outcome of breaking `file` by `fault` is:
# box (a box naming the file must show), none (no box may show) or any.
expected() {
    case "$name:$1" in
        *.wav:*) echo none ;;
        B.eq:half | E.bt:half | D.bb:half | A.eq:half) echo any ;;
        E.bt:oversized | D.bb:oversized) echo none ;;
        *) echo box ;;
    esac
}

break_file() { # break_file PATH FAULT
    case "$2" in
        missing) rm -f "$1" ;;
        empty) : >"$1" ;;
        half) truncate -s $(($(stat -c %s "$1") / 2)) "$1" ;;
        garbled) # every byte changed, the size kept
            tr '\000-\377' '\132-\377\000-\131' <"$1" >"$1.new" && mv "$1.new" "$1" ;;
        oversized) truncate -s 64M "$1" ;;
        long-line) # one line just under the size limit of a data file
            head -c 1000000 /dev/zero | tr '\000' 'z' >"$1" ;;
        folder) rm -f "$1" && mkdir "$1" ;;
        *) echo "unknown fault $2"; exit 1 ;;
    esac
}

alive() { program_alive; }

# Visible windows of the program, as "id kind": the main window, the splash
# (frameless, so its type carries the override hint) or a box (a dialog).
windows() {
    for w in $(xdotool search --onlyvisible --pid "$program_pid" --name '' 2>/dev/null); do
        case "$(xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null)" in
            *OVERRIDE*) echo "$w splash" ;;
            *DIALOG*) echo "$w box" ;;
            *_NET_WM_WINDOW_TYPE_NORMAL*) echo "$w main" ;;
        esac
    done
}

close_boxes() {
    for w in $(windows | awk '$2 == "box" { print $1 }'); do
        xdotool windowfocus --sync "$w" key Return 2>/dev/null
    done
}

# Closes every error box and waits out the splash, until the main window
# has been alone for a third of a second.
settle() {
    quiet=0
    tries=0
    while [ $quiet -lt 3 ] && [ $tries -lt $((timeout * 10)) ]; do
        alive || return 1
        if windows | grep -qv ' main$'; then
            close_boxes
            quiet=0
        else
            quiet=$((quiet + 1))
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    [ $quiet -ge 3 ]
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1 2>/dev/null; }
picture() { import -window "$1" rgb:- 2>/dev/null | md5sum; }

# Whether the first customer's basket shows fruit (an empty board is one
# flat colour there).
puzzle_shown() {
    shown=$(import -window "$1" png:- 2>/dev/null \
        | convert - -crop 60x50+20+90 -format '%[fx:standard_deviation > 0.02 ? 1 : 0]' info: 2>/dev/null)
    [ "$shown" = 1 ]
}

# Whether a click on the help button changes what the window shows.
answers() {
    before=$(picture "$1")
    click "$1" 700 505
    tries=0
    while [ $tries -lt $((timeout * 5)) ]; do
        sleep 0.2
        [ "$(picture "$1")" != "$before" ] && { click "$1" 400 300; return 0; }
        tries=$((tries + 1))
    done
    return 1
}

# Runs one case; writes its table row to $work/FAULT.row and, when it fails,
# the reason to $work/FAULT.failed.
run_case() { # run_case FAULT
    fault=$1
    copy="$work/$fault"
    mkdir "$copy"
    x_server_pid=
    program_pid=
    mkdir "$copy.x"
    trap '[ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null; [ -n "$x_server_pid" ] && kill "$x_server_pid" 2>/dev/null' EXIT
    start_x_server 1024x768 "$copy.x" || { echo "Xvfb did not start" >"$work/$fault.failed"; return; }
    cp -R "$game/kramikon" "$game/Base" "$game/Sound" "$game/Work" "$copy/"
    break_file "$copy/$file" "$fault"
    log="$copy.log"
    "$copy/kramikon" 2>"$log" &
    note_program $!

    problem=
    main=
    answered=no
    puzzle=no
    # Boxes of the start-up come before the main window.
    tries=0
    while [ -z "$main" ] && [ $tries -lt $((timeout * 10)) ] && alive; do
        close_boxes
        main=$(windows | awk '$2 == "main" { print $1; exit }')
        sleep 0.1
        tries=$((tries + 1))
    done
    if [ -z "$main" ]; then
        problem="no main window"
    elif ! settle; then
        problem="start-up did not settle"
    else
        click "$main" 400 300 # closes the help page
        click "$main" 273 31 # the start button
        sleep 0.3
        if ! settle; then
            problem="the game start did not settle"
        else
            puzzle_shown "$main" && puzzle=yes
            if answers "$main"; then
                answered=yes
            else
                problem="the window does not answer a click"
            fi
        fi
    fi
    [ -n "${MATRIX_SHOTS:-}" ] && import -window root "$MATRIX_SHOTS/${name}_$fault.png" 2>/dev/null
    peak_kb=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$program_pid/status" 2>/dev/null)
    peak_mb=$(((${peak_kb:-0} + 1023) / 1024))
    alive || problem="${problem:-the program ended}"
    kill -9 "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=

    boxes=$(grep -ac '^Kramikon: ' "$log")
    # Each message shortened, for a table.
    said=$(grep -a '^Kramikon: ' "$log" | sed 's/^Kramikon: //; s|'"$copy"'/||g' | tr '\000' '?' | cut -c1-110 \
        | iconv -f UTF-8 -t UTF-8 -c | tr '\000-\011\013-\037|' '?' | paste -sd'/' -)
    if [ "$boxes" -gt 0 ] && grep -a '^Kramikon: ' "$log" | grep -aqv -F "$name"; then
        problem="${problem:+$problem; }a box does not name $name"
    fi
    case "$(expected "$fault"):$boxes" in
        box:0) problem="${problem:+$problem; }no error box" ;;
        none:0 | box:* | any:*) ;;
        none:*) problem="${problem:+$problem; }an error box where none belongs" ;;
    esac
    [ "$peak_mb" -gt "$memory_mb" ] && problem="${problem:+$problem; }peak memory ${peak_mb} MB"
    printf '| %s | %s | %s | %s | %s | %s | %s MB |\n' "$file" "$fault" "$boxes" "${said:-—}" "$puzzle" "$answered" \
        "$peak_mb" \
        >"$work/$fault.row"
    if [ -n "$problem" ]; then
        # What the program said last, for whoever reads the failure.
        { echo "$problem"; tail -n 5 "$log" | cut -c1-200; } >"$work/$fault.failed"
    fi
}

for fault in $faults; do
    (run_case "$fault") &
done
wait
failures=0
for fault in $faults; do
    cat "$work/$fault.row" 2>/dev/null
    if [ -e "$work/$fault.failed" ]; then
        echo "FAILED: $file $fault: $(head -n 1 "$work/$fault.failed")"
        tail -n +2 "$work/$fault.failed" | sed "s/^/    /"
        failures=$((failures + 1))
    fi
done
[ $failures -eq 0 ]
