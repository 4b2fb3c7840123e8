#!/bin/bash
# The programs of a release build carry Debian's hardening (dist/hardening.cmake): the stack
# protector's canary check and the checked buffer calls linked, a position-independent
# program, and read-only relocations bound at start.
# Usage: hardening_test.sh PROGRAM...
set -euo pipefail
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
for program in "$@"; do
    name=$(basename "$program")
    symbols=$(nm -D "$program")
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name: no stack protector"
    grep -Eq '__[a-z]+_chk@' <<<"$symbols" || fail "$name: no checked buffer calls (_FORTIFY_SOURCE)"
    readelf -hW "$program" | grep -q 'Position-Independent Executable' || fail "$name: not PIE"
    readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "$name: no RELRO segment"
    readelf -dW "$program" | grep -q 'BIND_NOW' || fail "$name: symbols not bound at start"
done
[ "$failed" -eq 0 ] && echo "hardening: $# programs"
exit "$failed"
