#!/usr/bin/env bash
# Measures the CPU use of a program's window while it waits for a key: starts it under a
# virtual X server, lets it settle, then reads its CPU time from /proc over 10 seconds.
#
# Usage: platform/tools/idle_cpu.sh PROGRAM [ARGUMENTS...]   (e.g. build/platform-demo)
set -euo pipefail
if [ $# -lt 1 ]; then
    echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
export SDL_AUDIODRIVER=dummy
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
    "$@" 2>/dev/null &
    pid=$!
    ticks() { awk "{ print \$14 + \$15 }" /proc/$pid/stat; }
    sleep 2
    start=$(ticks); begin=$(date +%s.%N)
    sleep 10
    end=$(ticks); finish=$(date +%s.%N)
    kill $pid
    awk -v t=$((end - start)) -v hz=$(getconf CLK_TCK) -v s="$begin" -v e="$finish" \
        "BEGIN { printf \"idle CPU: %.2f%% of one core over %.1f s\\n\", 100 * t / hz / (e - s), e - s }"
' measure "$@"
