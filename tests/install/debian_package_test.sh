#!/usr/bin/env bash
# The Debian package: cpack builds flipdom_VERSION_ARCH.deb (section games, its library
# dependencies computed, the programs in /usr/games), which is unpacked into a temporary folder,
# never installed, and its flipdom plays the short game from there with a fresh XDG_DATA_HOME.
#   debian_package_test.sh BUILD_DIR GAME_KEYS
set -euo pipefail
build=$1 keys=$2
source "$(dirname "$0")/game_run.sh"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null
package=("$work"/package/flipdom_*_"$(dpkg --print-architecture)".deb)
[ -f "${package[0]}" ] || fail "no package: $(ls "$work/package")"
[ "$(dpkg-deb -f "$package" Section)" = games ] || fail "the section is not games"
dpkg-deb -f "$package" Depends | grep -q libsdl2 || fail "the dependencies were not computed"

dpkg-deb -x "$package" "$work/root"
short_game_keys "$keys" >"$work/game.keys"
for program in flipdom flipdom-engine; do
    [ -x "$work/root/usr/games/$program" ] || fail "not in /usr/games: $program"
done
[ ! -e "$work/root/usr/bin" ] || fail "/usr/bin holds $(ls "$work/root/usr/bin")"
plays_short_game_from_scratch "$work/root/usr/games/flipdom" "$work/xdg" \
    "$work/root/usr/share/games/flipdom"
echo "package: $(basename "$package"), unpacked and played"
