#!/usr/bin/env bash
# ./play --web: builds the browser version if needed (scripts/build_web.sh) and serves build-web/
# on this machine only, 127.0.0.1 at the first free port from 8080, until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 0 ]; then
    echo "play: --web takes no further arguments (the page has its own keys)" >&2
    exit 2
fi
source scripts/packages.sh
ensure_test_packages
[ -f build-web/flipdom.wasm ] ||
    echo "Building the browser version (the first time takes a few minutes)..." >&2
scripts/build_web.sh >/dev/null
exec node web/serve.mjs build-web 8080
