#!/usr/bin/env bash
# The browser's engine beside the native one on the same moves. Compiles the fast player, the
# engine and the board with the browser build's flags into build-web-speed/ and links two
# programs for node with the page's Asyncify options (read from web/CMakeLists.txt):
#   bench  the bench's positions three times; the last line of each round, as `flipdom-engine
#          bench` prints it (the signature must match the native one);
#   yield  a search and two solves whose escape check gives the event loop a turn every time (a
#          real unwind and rewind through the search), with moves, values, nodes and checks,
#          compared line by line with the same program built natively.
# Then ROUNDS alternated runs (default 9) of the native bench and the node one, and for each the
# median over the runs of the best of rounds 2-3 (ms). Needs a Release build in build/. (Node
# runs Emscripten 3.1.6's output only with --no-experimental-fetch.)
#   scripts/web_engine_speed.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-9}
out=build-web-speed
native=build/flipdom-engine
[ -x "$native" ] || { echo "web_engine_speed: no $native: build Release first" >&2; exit 2; }
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$out"

cat >"$out/bench_main.cpp" <<'EOF'
#include <cstdio>
#include "engine/fast/bench.h"
#include "engine/fast/player.h"
int main() {
    flipdom::fast::FastPlayer player;
    for (int round = 0; round < 3; ++round)
        std::printf("%s\n", flipdom::fast::runBench(player).lines.back().c_str());
}
EOF
cat >"$out/yield_main.cpp" <<'EOF'
#include <cstdio>
#include "board/notation.h"
#include "board/tables.h"
#include "engine/fast/player.h"
#include "engine/request.h"
extern "C" void web_pc_yield();
struct YieldingHooks : flipdom::EngineHooks {
    int checks = 0;
    void checkEscape() override { ++checks; web_pc_yield(); }
};
int main() {
    using namespace flipdom;
    const BuiltInTables tables = loadBuiltInTables();
    fast::FastPlayer player;
    struct Case { const char* board; const char* side; int depth; };
    const Case cases[] = {
        {"---------------------------OX------XO---------------------------", "X", 9},
        {"--XXXXX--OOOXX-O-OOOXXOX-OXOXOXXOXXXOXXX--XOXOXX-XXXOOO--OOOOO--", "X", 0},
        {"---X-X--X-XXXX--XXXXOXXXXXXOOOOOXXOXXXO-XOXXXXO-XOOXXX--XOOXXO--", "O", 0},
    };
    for (const Case& c : cases) {
        EngineRequest request = requestFor(*parseBoard(c.board), *parseSide(c.side), tables);
        request.searchDepth = c.depth;
        YieldingHooks hooks;
        const EngineResult r = c.depth ? player.search(request, hooks) : player.solve(request, hooks);
        std::printf("%s move %d%d value %d nodes %llu checks %d\n", c.depth ? "search" : "solve",
                    r.move.row, r.move.col, r.value, static_cast<unsigned long long>(r.nodes),
                    hooks.checks);
    }
}
EOF
cat >"$out/yield_library.js" <<'EOF'
mergeInto(LibraryManager.library, {
  web_pc_yield__deps: ['$Asyncify'],
  web_pc_yield: function () {
    return Asyncify.handleSleep(function (wakeUp) { setTimeout(wakeUp, 0); });
  },
});
EOF
echo 'extern "C" void web_pc_yield() {}' >"$out/no_yield.cpp"

flags=(-O3 -DNDEBUG -fexceptions -msimd128 -std=c++20 -include platform/web/cxx20_compat.h -I.)
sources=(engine/fast/*.cpp board/*.cpp engine/*.cpp)
echo "web_engine_speed: compiling ${#sources[@]} files" >&2
rm -f "$out"/*.o
# shellcheck disable=SC2016 # expanded by the inner shell, one object per source
printf '%s\n' "${sources[@]}" | xargs -P"${FLIPDOM_JOBS:-2}" -I{} sh -c \
    'em++ "$@" -c {} -o '"$out"'/$(echo {} | tr / _).o' _ "${flags[@]}"
mapfile -t async < <(grep -o -- '-sASYNCIFY[^ ]*' web/CMakeLists.txt)
link=(-O3 -fexceptions -msimd128 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH
      -sINITIAL_MEMORY=33554432 "${async[@]}")
em++ "${flags[@]}" "$out/bench_main.cpp" "$out"/*.cpp.o "${link[@]}" -o "$out/bench.js"
em++ "${flags[@]}" "$out/yield_main.cpp" "$out"/*.cpp.o "${link[@]}" \
    --js-library="$out/yield_library.js" -o "$out/yield.js"
g++ -O2 -std=c++20 -I. "$out/yield_main.cpp" "$out/no_yield.cpp" build/engine/fast/libengine_fast*.a \
    build/engine/libengine.a build/board/libboard.a -o "$out/yield_native"

echo "web_engine_speed: escape checks that yield, browser against native" >&2
node --no-experimental-fetch "$out/yield.js" | tee "$out/yield_web.txt"
"$out/yield_native" >"$out/yield_native.txt"
diff "$out/yield_web.txt" "$out/yield_native.txt" && echo "yield: the same natively"

best() { awk 'NR > 1 {print $4}' | sort -n | head -1; }
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
native_times="" web_times=""
for ((i = 0; i < rounds; i++)); do
    for _ in 1 2 3; do "$native" bench | tail -1; done >"$out/native_rounds.txt"
    node --no-experimental-fetch "$out/bench.js" >"$out/web_rounds.txt"
    native_times+="$(best <"$out/native_rounds.txt") " web_times+="$(best <"$out/web_rounds.txt") "
done
native_signature=$(tail -1 "$out/native_rounds.txt" | awk '{print $6}')
web_signature=$(tail -1 "$out/web_rounds.txt" | awk '{print $6}')
echo "signatures: native $native_signature, browser $web_signature"
if [ "$native_signature" != "$web_signature" ]; then
    echo "web_engine_speed: the browser's engine answers otherwise than the native one" >&2
    exit 1
fi
n=$(median <<<"$native_times") w=$(median <<<"$web_times")
echo "native: median $n ms of $native_times"
echo "browser: median $w ms of $web_times"
awk -v n="$n" -v w="$w" 'BEGIN {printf "browser/native: %.2fx\n", w / n}'
