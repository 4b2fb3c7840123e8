# The Debian packages that building and testing need, installed when missing.
# Sourced by ./play and ./test.

flipdom_packages=(
    build-essential cmake pkg-config
    libgtest-dev libbenchmark-dev
    libsdl2-dev libpng-dev libcli11-dev console-setup-linux
    xvfb xauth xdotool
    desktop-file-utils appstream
)

ensure_packages() {
    local missing=() p installed
    # One query for them all: it is on the way of every ./play.
    installed=" $(dpkg-query -W -f='${db:Status-Status}:${Package} ' "${flipdom_packages[@]}" \
        2>/dev/null) "
    for p in "${flipdom_packages[@]}"; do
        [[ $installed == *" installed:$p "* ]] || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Flipdom needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing Debian packages: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >&2
    apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

configure_and_build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j2
}

# For ./play: the game and its data only, not the tests. The build's progress shows while there
# is work to do; an up-to-date build prints nothing.
build_game() {
    if [ ! -f build/CMakeCache.txt ]; then
        echo "Setting up the build in build/ ..." >&2
        cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    cmake --build build --target flipdom -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" | {
        grep --line-buffered -v -e '] Built target ' -e '^Consolidate compiler generated' || true
    }
}
