#!/usr/bin/env bash
# Lint, as CI runs it after ./test: every include within the library graph of the CMakeLists.txt
# files (scripts/check_layers.py), every C++ file as clang-format writes it, and clang-tidy with
# the checks of .clang-tidy over every file of a build's compile commands (build/ unless named),
# with no finding. The compiler's own part (-Wshadow -Wconversion) is CI's sanitizer build.
#   scripts/lint.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_debian_packages clang-format clang-tidy emscripten git python3
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "lint: no $build/compile_commands.json: build first" >&2; exit 2; }

echo "lint: includes against the library graph" >&2
scripts/check_layers.py

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "lint: clang-format on ${#sources[@]} files" >&2
clang-format --dry-run --Werror "${sources[@]}"

# One line per finding, without colours; a file that clang cannot parse is a finding too.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "lint: clang-tidy over $build/compile_commands.json" >&2
run-clang-tidy -p "$build" -quiet -j"${FLIPDOM_JOBS:-2}" "^$PWD/(?!build)" >"$log" 2>&1 || true
# The browser backend and its main compile only with Emscripten: clang-tidy reads them with the
# flags em++ adds (less its code generator's own), as web/CMakeLists.txt compiles them.
mapfile -t web_sources < <(git ls-files 'platform/web/*.cpp' 'web/*.cpp')
read -ra em_flags < <(em++ --cflags 2>/dev/null | sed 's/-mllvm [^ ]*//g; s/-fignore-exceptions//')
for source in "${web_sources[@]}"; do
    clang-tidy --quiet "$source" -- -std=c++20 "${em_flags[@]}" -fexceptions \
        -include platform/web/cxx20_compat.h -I. >>"$log" 2>&1 || true
done
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^[^ ].*: (warning|error): .*\]$' | sort -u || true)
if [ -n "$findings" ]; then
    echo "$findings"
    echo "lint: $(wc -l <<<"$findings") clang-tidy findings" >&2
    exit 1
fi
echo "lint: clean" >&2
