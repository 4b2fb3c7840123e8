# Shared by the installed-game tests: a temporary folder, a failure line, the keys of a short
# game to its end, and checks of what a run left.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The short game's keys (a set-up position that is a tie at once on the EGA path), then a
# screenshot at "Play again? (Y/N)", no, and both closing pages: the game ends, status 0.
short_game_keys() {
    cat "$1"
    echo "<wait:\"Play again\"> <shot:$work/end.png> n x <Esc>"
}

# The width and height of a PNG, from its header.
png_size() {
    local bytes
    bytes=($(od -An -tu1 -j16 -N8 "$1"))
    echo "$(((bytes[2] << 8) + bytes[3]))x$(((bytes[6] << 8) + bytes[7]))"
}

# flipdom at $1, from a fresh game directory under $2, plays the short game on the EGA path
# (640x350 shows that the pictures were read from data directory $3 and the settings came into
# the game directory), which then holds only the player's own files: the book as shipped, the
# settings the game saved and the game's record.
plays_short_game_from_scratch() {
    local flipdom=$1 xdg=$2 data=$3 status=0
    XDG_DATA_HOME=$xdg "$flipdom" --headless --keys "$work/game.keys" || status=$?
    [ "$status" -eq 0 ] || fail "$flipdom: the short game ended with status $status"
    [ "$(png_size "$work/end.png")" = 640x350 ] || fail "the game did not run on the EGA path"
    cmp -s "$data/open.pos" "$xdg/flipdom/open.pos" || fail "not seeded: open.pos"
    [ "$(ls "$xdg/flipdom" | tr '\n' ' ')" = "fdm.par games.ggf open.pos " ] ||
        fail "the game directory holds $(ls "$xdg/flipdom")"
}
