#!/usr/bin/env bash
# ./play --web [--port N]: builds the browser version if needed (scripts/build_web.sh) and serves
# build-web/ on this machine only, at 127.0.0.1 port 8080 (or N), until Ctrl+C. The port stays
# the same from one run to the next: the browser keeps the game directory for each address
# apart, so a page at another port starts with a fresh one.
set -euo pipefail
cd "$(dirname "$0")/.."
port=8080
usage="usage: ./play --web [--port N]   (N from 1024 to 65535; the page has its own keys)"
while [ $# -gt 0 ]; do
    case $1 in
    --port)
        if [ $# -lt 2 ] || ! [[ $2 =~ ^[0-9]{4,5}$ ]] || [ "$2" -lt 1024 ] || [ "$2" -gt 65535 ]; then
            echo "play: --port needs a number from 1024 to 65535" >&2
            echo "$usage" >&2
            exit 2
        fi
        port=$((10#$2))
        shift 2
        ;;
    *)
        echo "play: unknown option for --web: $1" >&2
        echo "$usage" >&2
        exit 2
        ;;
    esac
done
source scripts/packages.sh
ensure_web_packages
[ -f build-web/index.html ] ||
    echo "Building the browser version (the first time takes a few minutes)..." >&2
scripts/build_web.sh >/dev/null
exec node web/serve.mjs build-web --port "$port"
