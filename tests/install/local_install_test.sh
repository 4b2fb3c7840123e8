#!/usr/bin/env bash
# An install under ~/.local over a game directory a player has played in: the install, a run,
# a reinstall and an uninstall (removing every file the install named) leave the player's
# files byte for byte as they were; only the copies of the pictures that an earlier version
# seeded, the same as the shipped ones, are gone.
#   local_install_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/game_run.sh"

export HOME=$work/home
unset XDG_DATA_HOME
game=$HOME/.local/share/flipdom
mkdir -p "$game" "$work/played"
# The player's settings (not the shipped ones), a book of their own, their records, and an
# earlier version's copy of every picture.
data=$(dirname "$0")/../../data
sed '1s/0/2/' "$data/fdm.par" >"$game/fdm.par"
head -c 1800 /dev/urandom >"$game/open.pos"
printf '(;GM[Othello]PB[Human]PW[Flipdom Master depth 6]RE[?];)\n' >"$game/games.ggf"
cp "$game"/* "$work/played/"
cp "$data"/{flipdom.ega,flipdom.cga,fdmlab.ega,scrn.ega,chk.ega} "$game/"

unchanged() {
    for file in fdm.par open.pos games.ggf; do
        cmp "$work/played/$file" "$game/$file" || fail "$1 changed $file"
    done
}

installed=$(cmake --install "$build" --prefix "$HOME/.local")
unchanged "the install"
grep -q "$game/" <<<"$installed" && fail "the install wrote into the game directory"
status=0
"$HOME/.local/bin/flipdom" --headless --keys /dev/null || status=$?
[ "$status" -eq 3 ] || fail "the run ended with status $status"
unchanged "a run"
[ "$(ls "$game" | tr '\n' ' ')" = "fdm.par games.ggf open.pos " ] ||
    fail "the seeded pictures stayed: $(ls "$game")"
cmake --install "$build" --prefix "$HOME/.local" >/dev/null
unchanged "the reinstall"
sed -n 's/^-- \(Installing\|Up-to-date\): //p' <<<"$installed" | xargs rm --
unchanged "the uninstall"
echo "~/.local install, run, reinstall, uninstall: fdm.par, open.pos and games.ggf unchanged"
