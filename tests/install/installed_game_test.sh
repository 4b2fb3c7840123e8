#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR: every file of the installed game is there, the
# desktop entry and the metainfo pass their validators, the man pages render cleanly, and the
# installed flipdom with a fresh XDG_DATA_HOME makes and seeds its game directory and plays a
# short game; a second run leaves the player's fdm.par alone and adds back a missing file;
# without its data directory it says so in one line and exits 1, making nothing.
#   installed_game_test.sh BUILD_DIR SOURCE_DIR GAME_KEYS
set -euo pipefail
build=$1 keys=$3
source "$(dirname "$0")/game_run.sh"

DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
usr=$work/root/usr
id=org.flipdom.Flipdom
expected=(
    bin/flipdom bin/flipdom-engine
    share/games/flipdom/{fdm.par,open.pos,flipdom.ega,flipdom.cga,fdmlab.ega,scrn.ega,chk.ega}
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml
    share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man6/flipdom.6.gz share/man/man6/flipdom-engine.6.gz
    share/doc/flipdom/{README.md,copyright,changelog.gz}
)
for file in "${expected[@]}"; do [ -f "$usr/$file" ] || fail "not installed: $file"; done
for program in flipdom flipdom-engine; do
    [ -x "$usr/bin/$program" ] || fail "$program is not executable"
done

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"
for page in flipdom flipdom-engine; do
    warnings=$(zcat "$usr/share/man/man6/$page.6.gz" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "$page.6: $warnings"
done

short_game_keys "$keys" >"$work/game.keys"
plays_short_game_from_scratch "$usr/bin/flipdom" "$work/xdg" "$usr/share/games/flipdom"

# The second run: the player's settings stay as the first run left them, and a file the player
# lost comes back. An empty key script stops at the settings screen (status 3).
game=$work/xdg/flipdom
cp "$game/fdm.par" "$work/fdm.par.played"
cmp -s "$game/fdm.par" "$usr/share/games/flipdom/fdm.par" && fail "the first game saved no settings"
rm "$game/open.pos"
status=0
XDG_DATA_HOME=$work/xdg "$usr/bin/flipdom" --headless --keys /dev/null || status=$?
[ "$status" -eq 3 ] || fail "the second run ended with status $status"
cmp -s "$game/fdm.par" "$work/fdm.par.played" || fail "the second run changed fdm.par"
cmp -s "$game/open.pos" "$usr/share/games/flipdom/open.pos" || fail "open.pos was not added back"

# A game directory that cannot be made (as under a read-only home): one line that names the
# ways round it.
touch "$work/a-file"
status=0
XDG_DATA_HOME=$work/a-file/data "$usr/bin/flipdom" --headless --keys /dev/null 2>"$work/stderr" ||
    status=$?
[ "$status" -eq 1 ] || fail "no game directory: status $status"
grep -q "^flipdom: [a-z ]* $work/a-file/data/flipdom: .*--dir DIR.*XDG_DATA_HOME" "$work/stderr" ||
    fail "no game directory: $(cat "$work/stderr")"

# Without a data directory: one line, status 1, no game directory.
mv "$usr/share/games/flipdom" "$usr/share/games/flipdom.away"
for data in "" "--data=$work/nowhere"; do
    status=0
    XDG_DATA_HOME=$work/fresh "$usr/bin/flipdom" --headless --keys /dev/null $data \
        2>"$work/stderr" || status=$?
    [ "$status" -eq 1 ] || fail "no data directory ($data): status $status"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "no data directory ($data): $(cat "$work/stderr")"
    grep -q 'data directory' "$work/stderr" || fail "no data directory: $(cat "$work/stderr")"
    [ ! -e "$work/fresh" ] || fail "no data directory ($data): something was made"
done
echo "installed game: every file, validators, seeded, played, second run kept fdm.par"
