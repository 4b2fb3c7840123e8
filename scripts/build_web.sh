#!/usr/bin/env bash
# Builds Flipdom for the browser when anything changed: Emscripten's build in build-wasm/, the
# static site in build-web/ (web/lay_out_site.mjs: index.html, the service worker sw.js, and the
# page's scripts, the program, its data, the manifest and the icons under names that carry their
# content's hash). FLIPDOM_JOBS sets the parallel jobs (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
# Emscripten's JavaScript optimiser needs Debian's acorn, which a node not from Debian does not
# look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if ! command -v em-config >/dev/null; then
    echo "build_web: Emscripten is missing: install the Debian packages emscripten and node-acorn." >&2
    exit 1
fi
toolchain=$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake
cmake -S web -B build-wasm -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DFLIPDOM_SITE_DIR="$PWD/build-wasm/site" >/dev/null
cmake --build build-wasm -j"${FLIPDOM_JOBS:-2}"
node web/lay_out_site.mjs build-wasm/site dist/icons build-web
