#!/usr/bin/env bash
# A whole game of flipdom played with the mouse alone, in a real window on a virtual X server
# of 1024x768 with a window manager (openbox), the pointer driven by xdotool: the set-up item
# and the start clicked on the settings screen; a position set up by clicks on the squares
# (each click puts the next of empty, Black, White), set-up finished by a click on its
# "Hit <ENTER> when done." line; two moves played by clicks (the computer passes between them);
# "Play again? (Y/N)" answered by a click on its "(Y"; and the window closed by its close
# button. Every step waits until the window shows what the last one did, read from grabs of the
# window. Prints the number of records in games.ggf before and after, and keeps grabs of the
# screen at each stage in OUT_DIR.
#   scripts/mouse_game.sh [BUILD_DIR [OUT_DIR]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-mouse-game}
for tool in Xvfb openbox xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "mouse_game: $tool is missing" >&2; exit 2; }
done
[ -x "$build/flipdom" ] || { echo "mouse_game: no $build/flipdom: build first" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# A display of its own, a window manager on it, and a player's fresh home for the game.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=:$(cat "$work/display")
export DISPLAY XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done

records() { if [ -f "$work/data/flipdom/games.ggf" ]; then wc -l <"$work/data/flipdom/games.ggf"; else echo 0; fi; }
"$build/flipdom" 2>"$work/stderr" &
game=$!
pids+=("$game")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Flipdom$' | head -n 1)
before=$(records)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The picture fills a 4:3 window: emulated pixel (x, y) of the 640x350 screen at the middle of
# its share of the window.
[ $((WIDTH * 3)) -eq $((HEIGHT * 4)) ] || { echo "mouse_game: the window is ${WIDTH}x$HEIGHT, not 4:3" >&2; exit 1; }
at() { echo $(((2 * $1 + 1) * WIDTH / 1280)) $(((2 * $2 + 1) * HEIGHT / 700)); }

# The colour the window shows at emulated pixel (x, y), as RRGGBB.
colour() {
    import -window "$window" "$work/grab.png"
    # shellcheck disable=SC2046
    convert "$work/grab.png" -format "%[hex:p{$(at "$1" "$2" | tr ' ' ',')}]" info: | cut -c1-6
}
# Waits up to ten seconds until emulated pixel (x, y) shows the colour; the points looked at
# are each in the middle of a patch of one colour, which scaling leaves as it is.
wait_for() {
    for _ in $(seq 100); do [ "$(colour "$1" "$2")" = "$3" ] && return 0; sleep 0.1; done
    grab failed
    echo "mouse_game: ($1,$2) never showed $3 ($4); it shows $(colour "$1" "$2")" >&2
    exit 1
}
# Waits until text row 24 shows something from column 1 to 17 ("Play again? (Y/N)"), on the
# blue of the row, whose red is nought.
wait_for_prompt() {
    read -r x1 y1 < <(at 0 322)
    read -r x2 y2 < <(at 135 335)
    for _ in $(seq 100); do
        import -window "$window" "$work/grab.png"
        red=$(convert "$work/grab.png" -crop $((x2 - x1))x$((y2 - y1))+"$x1"+"$y1" -format "%[fx:mean.r > 0.05]" info:)
        [ "$red" = 1 ] && return 0
        sleep 0.1
    done
    grab failed
    echo "mouse_game: Play again? (Y/N) never showed" >&2
    exit 1
}
click() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(at "$1" "$2") click 1
    sleep 0.3
}
# The middle of square (row, col) of the board.
square() { echo $((103 + 46 * $2)) $((2 + 35 * $1)); }
grab() { import -window root "$out/$1.png"; }

# (360,132): the start item's bar, then the board's square (4,6).
wait_for 360 132 FFAAAA "the settings screen, its bar on the start item"
grab 1-settings
click 265 76 # set up a position
wait_for 360 132 0000AA "the bar on the set-up item"
click 430 132 # start
wait_for 360 132 55AA55 "the board"
# The four middle discs cleared (White, Black, Black, White: one, two, two and one clicks),
# Black on (1,1), White on (1,2) and (2,1).
for cell in "4 4" "4 5" "4 5" "5 4" "5 4" "5 5" "1 1" "1 2" "1 2" "2 1" "2 1"; do
    # shellcheck disable=SC2046,SC2086
    click $(square $cell)
done
# shellcheck disable=SC2046
wait_for $(square 1 1) 000000 "Black on (1,1)"
# shellcheck disable=SC2046
wait_for $(square 1 2) FFFFFF "White on (1,2)"
# shellcheck disable=SC2046
wait_for $(square 4 4) 55AA55 "the middle cleared"
grab 2-set-up
click 236 315 # "Hit <ENTER> when done."
sleep 0.5
# shellcheck disable=SC2046
click $(square 1 3) # takes (1,2); White has no move and passes
# shellcheck disable=SC2046
wait_for $(square 1 2) 000000 "the move on (1,3)"
grab 3-first-move
# A click that comes while the computer still passes finds a screen that takes none: again
# until the move shows (a click on a taken square is refused without a sound).
for _ in $(seq 10); do
    # shellcheck disable=SC2046
    click $(square 3 1) # takes (2,1): the board is Black's, the game over
    # shellcheck disable=SC2046
    [ "$(colour $(square 2 1))" = 000000 ] && break
    sleep 0.7
done
wait_for_prompt
grab 4-game-over
click 108 329 # "(Y"
wait_for 360 132 FFAAAA "the settings screen again"
grab 5-play-again

# The close button at the right end of the frame's title bar, as openbox draws it.
frame=$(xwininfo -id "$(xdotool getwindowfocus)" -tree | awk '/Parent window id/ {print $4}')
eval "$(xdotool getwindowgeometry --shell "$frame" | sed 's/^/FRAME_/')"
xdotool mousemove $((FRAME_X + FRAME_WIDTH - 12)) $((FRAME_Y + 10)) click 1
status=0
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" || status=$?
after=$(records)
echo "exit status $status; games.ggf: $before records before, $after after"
cat "$work/stderr"
[ -f "$work/data/flipdom/games.ggf" ] && tail -n 1 "$work/data/flipdom/games.ggf"
[ "$status" -eq 0 ] && [ "$after" -eq $((before + 1)) ]
