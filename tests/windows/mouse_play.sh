# Sourced by the Windows tier's scripts: a warm-up puzzle played with the
# mouse from what the screen shows, as a child would, on the game's window
# $game_window (see ../support/x_server.sh) with its scratch folder $work.
# Board colours: a price box not yet found is white, the keypad and the
# message panel are the keypad's green.
keypad_green='#C5EBCE'

shot() { import -window "$game_window" "$work/shot.png"; }
# The pointer rests on the spot before the press, as a hand's would: a widget
# takes the press only once it knows the pointer is over it.
click() {
    xdotool mousemove --window "$game_window" "$1" "$2"
    sleep 0.2
    xdotool click 1
}
colour_at() {
    shot
    convert "$work/shot.png" -format "%[hex:u.p{$1,$2}]" info: | cut -c1-6
}
# box_of COLOUR [CROP]: "X Y W H" of the pixels of that colour on the last
# shot (within CROP, WxH+X+Y, given in window coordinates); empty if none.
box_of() {
    convert "$work/shot.png" ${2:+-crop "$2" +repage} -fill black +opaque "$1" -fill white -opaque "$1" \
        -format "%@" info: 2>/dev/null |
        awk -F'[x+]' -v crop="${2:-0x0+0+0}" '$1 > 0 && $2 > 0 {
            split(crop, c, /[x+]/); print $3 + c[3], $4 + c[4], $1, $2 }'
}
# wait_for X Y COLOUR [SECONDS]: until the window's pixel turns COLOUR.
wait_for() {
    tries=0
    while [ "$(colour_at "$1" "$2")" != "$3" ] && [ $tries -lt $((${4:-10} * 5)) ]; do
        tries=$((tries + 1))
        sleep 0.2
    done
    [ "$(colour_at "$1" "$2")" = "$3" ]
}

# solve_puzzle: clicks the topmost white price box of the price list (its
# column of boxes, inside the list's light edges), which opens the keypad,
# then the keypad's next digit, from 1 to 9; a wrong one closes the keypad
# and the box is clicked again, a right one turns the box green and the next
# box starts again from 1. Done when no white box is left; returns 1 after
# 80 clicks.
solve_puzzle() {
    digit=1
    last_boxes=
    clicks=0
    while [ $clicks -lt 80 ]; do
        shot
        keypad=$(box_of "$keypad_green")
        if [ -n "$keypad" ]; then
            set -- $keypad
            # The keys 1 to 9 stand in three rows of three, 26 pixels apart,
            # right of the column where 0 would be.
            click $(($1 + 45 + 26 * ((digit - 1) % 3))) $(($2 + 19 + 26 * ((digit - 1) / 3)))
            digit=$((digit % 9 + 1))
        else
            boxes=$(box_of white 190x168+600+90)
            [ -z "$boxes" ] && return 0
            [ "$boxes" != "$last_boxes" ] && digit=1
            last_boxes=$boxes
            set -- $boxes
            click $(($1 + $3 / 2)) $(($2 + 9))
        fi
        clicks=$((clicks + 1))
        sleep 0.3
    done
    return 1
}
