# The Debian packages that building, playing and testing need, installed when missing.
# Sourced by ./play, ./test, scripts/play_web.sh and scripts/lint.sh.

# No path of those scripts ends without a word: a command of theirs that fails names itself and
# its status (apt-get, cmake and ctest say why above it). A function that fails is named as one.
trap 'flipdom_status=$?; echo "${0##*/}: stopped: '"'"'$BASH_COMMAND'"'"' failed (status $flipdom_status)" >&2' ERR

# What building and playing the game needs.
flipdom_packages=(
    build-essential cmake pkg-config
    libgtest-dev libbenchmark-dev
    libsdl2-dev libpng-dev libcli11-dev console-setup-linux
)

# What building and serving the browser version needs (./play --web): Emscripten with the
# JavaScript parser its optimiser uses, the host compiler and CMake for the glyph tables, the
# console fonts and CLI11's headers, and node for the local server.
flipdom_web_packages=(
    build-essential cmake libcli11-dev console-setup-linux
    emscripten node-acorn nodejs
)

# What the tests need besides: a virtual display and its driver, the desktop files' validators,
# the man pages' formatter, file (CPack's Debian package reads the binaries with it), and a real
# browser to test the browser version in.
flipdom_test_packages=(
    xvfb xauth xdotool
    desktop-file-utils appstream groff-base file
    chromium
)
# npm comes with some builds of node; Debian packs it apart.
command -v npm >/dev/null || flipdom_test_packages+=(npm)

# For ./play: the game's packages only.
ensure_packages() {
    ensure_debian_packages "${flipdom_packages[@]}"
}

# For ./play --web: the browser version's packages only.
ensure_web_packages() {
    ensure_debian_packages "${flipdom_web_packages[@]}"
}

# For ./test: everything, and the npm packages of the browser tests.
ensure_test_packages() {
    ensure_debian_packages "${flipdom_packages[@]}" "${flipdom_web_packages[@]}" \
        "${flipdom_test_packages[@]}"
    ensure_node_modules
}

ensure_debian_packages() {
    local missing=() p installed
    # One query for them all: it is on the way of every ./play. dpkg-query fails when a name was
    # never installed on this machine (a fresh one knows none of them) but still lists the rest.
    installed=" $(dpkg-query -W -f='${db:Status-Status}:${Package} ' "$@" 2>/dev/null || true) "
    for p in "$@"; do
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
    if ! apt-get update -q >&2; then
        echo "Flipdom: apt-get update failed (its reason is above); needed: ${missing[*]}" >&2
        exit 1
    fi
    if ! apt-get install -y -q --no-install-recommends "${missing[@]}" >&2; then
        echo "Flipdom: apt-get could not install ${missing[*]} (its reason is above)" >&2
        exit 1
    fi
}

# The npm packages that package-lock.json pins, in node_modules/: puppeteer-core for the browser
# tests, which drives Debian's chromium and downloads no browser of its own.
ensure_node_modules() {
    [ node_modules/.package-lock.json -nt package-lock.json ] && return 0
    echo "Installing npm packages into node_modules/" >&2
    npm ci --no-audit --no-fund --loglevel=error >&2
}

configure_release() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
}

configure_and_build() {
    configure_release
    cmake --build build -j2
}

# For ./play: the game and its data only, not the tests. The build's progress shows while there
# is work to do; an up-to-date build prints nothing.
build_game() {
    if [ ! -f build/CMakeCache.txt ]; then
        echo "Setting up the build in build/ ..." >&2
        configure_release
    fi
    cmake --build build --target flipdom -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" | {
        grep --line-buffered -v -e '] Built target ' -e '^Consolidate compiler generated' || true
    }
}
