#!/usr/bin/env bash
# The README's two commands on a machine that has nothing: a minimal Debian 12 root made with
# debootstrap, a clean clone of a commit copied in, and there
#   1. ./play --help as an ordinary user, who must be told the one apt-get line (status 1);
#   2. ./test as root, which installs what is missing, builds and runs every test;
#   3. ./play --help as root, and as the ordinary user in a clone of their own (status 0).
# Of the host only what reaches the package registries is carried in: apt's sources, its
# configuration and keys, the trusted certificates, the name server and the environment's
# certificate and proxy variables.
#   scripts/fresh_machine.sh [--keep] [COMMIT]    (as root; COMMIT defaults to HEAD)
# The root is made under $FLIPDOM_FRESH_TMP (default /var/tmp) and removed at the end unless
# --keep is given. It runs in a mount and process namespace of its own: its mounts never show on
# the host and its processes end with it, however it ends; the exit trap ends what runs inside,
# unmounts and removes the root.
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."

say() { echo "fresh_machine: $*" >&2; }
fail() {
    say "$*"
    exit 1
}

keep=false
if [ "${1-}" = --keep ]; then
    keep=true
    shift
fi
[ $# -le 1 ] || fail "usage: scripts/fresh_machine.sh [--keep] [COMMIT]"
[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot and mounts)"
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}") || fail "no such commit: ${1:-HEAD}"

# Namespaces of our own: the mounts below are invisible to the host, and this script is the
# first process of its own process namespace, so that everything it starts ends with it (the
# kernel ends them when it ends; unshare ends it when unshare is killed).
if [ -z "${FLIPDOM_FRESH_NAMESPACE-}" ]; then
    FLIPDOM_FRESH_NAMESPACE=1 exec unshare --mount --pid --fork --kill-child \
        --propagation private "$self" "$@"
fi

source scripts/packages.sh
ensure_debian_packages debootstrap

work=$(mktemp -d "${FLIPDOM_FRESH_TMP:-/var/tmp}/flipdom-fresh.XXXXXX")
root=$work/root
start=$SECONDS

# Unmounts every mount under the root, deepest first; removes the root only when none is left,
# and then without crossing into another file system.
cleanup() {
    local status=$? mounts
    set +e
    # What still runs inside (a build, a test) is ended first. Only as the first process of its
    # own process namespace does -1 mean no more than this run's processes.
    if [ $$ -eq 1 ]; then
        kill -KILL -1 2>/dev/null
        sleep 1
    fi
    mapfile -t mounts < <(findmnt -rn -o TARGET | grep -F "$root/" | sort -r)
    for m in "${mounts[@]}"; do umount -l "$m" || say "could not unmount $m"; done
    if [ -n "$(findmnt -rn -o TARGET | grep -F "$root/")" ]; then
        say "mounts left under $root: not removed"
    elif $keep; then
        say "kept the fresh root in $root"
    else
        rm -rf --one-file-system "$work"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The Debian mirror of the host's apt sources (one-line or deb822 form), for debootstrap.
host_mirror() {
    local lists uri
    lists=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true)
    uri=$(awk '$1 == "deb" && / bookworm / { for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) { print $i; exit } }' <<<"$lists")
    if [ -z "$uri" ]; then
        lists=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
        uri=$(awk '/^URIs:/ { u = $2 } /^Suites:/ && / bookworm( |$)/ && u { print u; exit }' <<<"$lists")
    fi
    echo "${uri:-http://deb.debian.org/debian}"
}

# The keyrings the host's sources name with Signed-By (they may lie outside /etc/apt).
source_keyrings() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && grep -oiE 'signed-by(: *|=)[^] ]+' "$f" | grep -oE '/[^] ]+' || true
    done | sort -u
}

# Apt as the host has it, the certificates the host trusts, and a name server.
carry_host_config() {
    local f
    rm -rf "$root/etc/apt/sources.list" "$root/etc/apt/sources.list.d" "$root/etc/apt/apt.conf.d"
    for f in sources.list sources.list.d apt.conf apt.conf.d preferences.d trusted.gpg trusted.gpg.d keyrings; do
        [ -e "/etc/apt/$f" ] && cp -a "/etc/apt/$f" "$root/etc/apt/"
    done
    while read -r f; do
        [ -f "$f" ] && install -D -m 644 "$f" "$root$f"
    done < <(source_keyrings)
    if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
        install -D -m 644 /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/certs/ca-certificates.crt"
        # Kept when the root's own ca-certificates package rebuilds the bundle.
        install -D -m 644 /etc/ssl/certs/ca-certificates.crt \
            "$root/usr/local/share/ca-certificates/flipdom-host-trust.crt"
    fi
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
}

mount_system() {
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --bind /dev "$root/dev"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
}

# The environment a command inside gets: a clean one, plus the host's certificate and proxy
# variables.
inside_env() {
    local name
    echo PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8
    while read -r name; do
        echo "$name=${!name}"
    done < <(compgen -e | grep -iE '(_proxy$|cert|ca_bundle|ca_certs)')
}

# Runs a command in the root as a user ("root" or "player") in a folder, its output shown. It
# runs in the background and is waited for, so that a signal reaches the exit trap at once.
inside() {
    local user=$1 dir=$2 home=/root
    shift 2
    [ "$user" = root ] || home=/home/$user
    mapfile -t vars < <(inside_env)
    chroot --userspec="$user:$user" "$root" /usr/bin/env -i HOME="$home" USER="$user" "${vars[@]}" \
        bash -c 'cd "$1" && shift && exec "$@"' bash "$dir" "$@" &
    wait $!
}

clone_into() {
    local target=$1
    git clone -q --no-hardlinks "$PWD" "$target"
    git -C "$target" -c advice.detachedHead=false checkout -q "$commit"
}

say "making a minimal Debian 12 root from $(host_mirror) in $root"
debootstrap --variant=minbase bookworm "$root" "$(host_mirror)" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap failed: see the end of $work/debootstrap.log: $(tail -3 "$work/debootstrap.log")"
say "root made in $((SECONDS - start)) s"
carry_host_config
mount_system
chroot "$root" useradd -m -s /bin/bash player

clone_into "$root/work/flipdom"
clone_into "$root/home/player/flipdom"
chroot "$root" chown -R player:player /home/player/flipdom

say "1. ./play --help as an ordinary user, before any package is there"
status=0
output=$(inside player /home/player/flipdom ./play --help 2>&1) || status=$?
echo "$output"
[ $status -eq 1 ] || fail "./play --help as a user exited $status, not 1"
grep -q '^  sudo apt-get install -y ' <<<"$output" || fail "./play --help as a user named no apt-get line"

say "2. ./test as root"
t=$SECONDS
inside root /work/flipdom ./test || fail "./test failed in the fresh root"
say "./test took $((SECONDS - t)) s"

say "3. ./play --help as root, then as the ordinary user in a clone of their own"
inside root /work/flipdom ./play --help >/dev/null || fail "./play --help as root failed"
t=$SECONDS
inside player /home/player/flipdom ./play --help >/dev/null || fail "./play --help as a user failed"
say "./play --help as a user (building the game) took $((SECONDS - t)) s"
say "the README's commands work on a fresh Debian 12 root ($((SECONDS - start)) s in all)"
