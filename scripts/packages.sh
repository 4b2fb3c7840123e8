# The Debian packages that building and testing need, installed when missing.
# Sourced by ./play and ./test.

flipdom_packages=(
    build-essential cmake pkg-config
    libgtest-dev libbenchmark-dev
    libsdl2-dev libpng-dev console-setup-linux
    xvfb xauth
    # The browser version (./play --web, built with Emscripten) and its tests in a real browser.
    emscripten node-acorn chromium
)
# npm comes with some builds of node; Debian packs it apart.
command -v npm >/dev/null || flipdom_packages+=(npm)

ensure_packages() {
    ensure_debian_packages
    ensure_node_modules
}

ensure_debian_packages() {
    local missing=() p
    for p in "${flipdom_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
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

# The npm packages that package-lock.json pins, in node_modules/: puppeteer-core for the browser
# tests, which drives Debian's chromium and downloads no browser of its own.
ensure_node_modules() {
    [ node_modules/.package-lock.json -nt package-lock.json ] && return 0
    echo "Installing npm packages into node_modules/" >&2
    npm ci --no-audit --no-fund --loglevel=error >&2
}

configure_and_build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j2
}
