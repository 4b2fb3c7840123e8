#!/usr/bin/env bash
# Runs a fuzz target for a number of seconds:  fuzz/run.sh TARGET SECONDS [libFuzzer options]
# TARGET is book, picture, settings, key_script, position, game_keys, ggf, nboard, journal, or
# all (each in turn, SECONDS each).
#
# The targets are built with clang++ -fsanitize=fuzzer,address,undefined in build-fuzz/, a
# configuration of their own (FLIPDOM_FUZZ=ON) apart from the normal build. Each run starts
# from the seeds in fuzz/corpus/TARGET and keeps what it learns in build-fuzz/corpus/TARGET;
# a crashing input is saved in build-fuzz/crashes/TARGET/. Copy a fixed crash's input into
# fuzz/regressions/TARGET/, where the normal and the sanitizer builds replay it as a test.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(book picture settings key_script position game_keys ggf nboard journal)
if [ $# -lt 2 ]; then
    echo "usage: fuzz/run.sh TARGET|all SECONDS [options]; TARGET: ${targets[*]}" >&2
    exit 2
fi
target=$1 seconds=$2
shift 2
if ! command -v clang++ >/dev/null; then
    echo "fuzz/run.sh needs clang++ and libFuzzer: sudo apt-get install -y clang libclang-rt-14-dev" >&2
    exit 1
fi

build=build-fuzz
# The targets write their files into a scratch directory; in memory they run faster.
[ -z "${TMPDIR:-}" ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B "$build" -DFLIPDOM_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" >/dev/null

# Builds and runs one target; libFuzzer's last lines give the executions and the coverage.
run_target() {
    local name=$1 dict=() extra=()
    shift
    cmake --build "$build" -j2 --target "fuzz-$name" >/dev/null
    mkdir -p "$build/corpus/$name" "$build/crashes/$name"
    [ -f "fuzz/$name.dict" ] && dict=("-dict=fuzz/$name.dict")
    # fuzz/TARGET.options: libFuzzer options of the target, one a line.
    [ -f "fuzz/$name.options" ] && mapfile -t extra <"fuzz/$name.options"
    echo "== fuzz-$name for ${seconds}s" >&2
    # An input that runs for more than 30 seconds counts as a hang, and is kept like a crash.
    nice "$build/fuzz/fuzz-$name" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$name/" "${dict[@]}" "${extra[@]}" "$@" \
        "$build/corpus/$name" "fuzz/corpus/$name"
}

if [ "$target" = all ]; then
    for name in "${targets[@]}"; do run_target "$name" "$@"; done
else
    run_target "$target" "$@"
fi
