#!/usr/bin/env bash
# The package check of ./play and ./test (scripts/packages.sh) on a machine whose dpkg has never
# heard of the packages: dpkg-query, apt-get and id are stand-ins that log what they are asked.
#   package_check_test.sh scripts/packages.sh
set -uo pipefail
packages=$(realpath "$1")
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
failures=0

# dpkg-query knows only the names in $KNOWN (as installed) and fails on the others, as the real
# one does on a name it has never seen.
cat >"$fake/dpkg-query" <<'STUB'
#!/usr/bin/env bash
status=0
for name in "${@:3}"; do
    if [[ " ${KNOWN-} " == *" $name "* ]]; then printf 'installed:%s ' "$name"
    else echo "dpkg-query: no packages found matching $name" >&2; status=1; fi
done
exit $status
STUB
cat >"$fake/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get $*" >>"$LOG"
if [ "$1" = install ] && [ -n "${APT_FAILS-}" ]; then
    echo "E: Unable to locate package $APT_FAILS" >&2
    exit 100
fi
STUB
cat >"$fake/id" <<'STUB'
#!/usr/bin/env bash
echo "$FAKE_UID"
STUB
chmod +x "$fake"/*

# check NAME UID KNOWN APT_FAILS EXPECTED_STATUS EXPECTED_STDERR EXPECTED_APT_LOG
check() {
    local name=$1 status=0 err log
    : >"$fake/log"
    err=$(cd "$fake" && PATH="$fake:$PATH" LOG="$fake/log" FAKE_UID=$2 KNOWN=$3 APT_FAILS=$4 \
        bash -c 'set -euo pipefail; source "$1"; ensure_debian_packages libsdl2-dev groff-base file' \
        bash "$packages" 2>&1 >/dev/null) || status=$?
    log=$(cat "$fake/log")
    if [ "$status" != "$5" ] || [[ $err != *"$6"* ]] || [ "$log" != "$7" ]; then
        echo "FAIL $name: status $status (expected $5)"
        echo "  stderr: $err"
        echo "  apt-get log: $log"
        failures=$((failures + 1))
    fi
}

install_log=$'apt-get update -q\napt-get install -y -q --no-install-recommends libsdl2-dev groff-base file'
check "a user is told the one line" 1000 "" "" 1 \
    $'Install them with:\n  sudo apt-get install -y libsdl2-dev groff-base file' ""
check "a user is told only what is missing" 1000 "groff-base" "" 1 \
    "sudo apt-get install -y libsdl2-dev file" ""
check "root installs what is missing" 0 "" "" 0 "Installing Debian packages: libsdl2-dev groff-base file" \
    "$install_log"
check "nothing to do when all are there" 0 "libsdl2-dev groff-base file" "" 0 "" ""
check "a failed install is said, with apt's reason" 0 "" "groff-base" 1 \
    $'E: Unable to locate package groff-base\nFlipdom: apt-get could not install libsdl2-dev groff-base file' \
    "$install_log"
[ $failures -eq 0 ] || exit 1
echo "package check: all cases pass"
