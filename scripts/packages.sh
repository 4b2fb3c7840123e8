# The Debian packages that building and testing need, installed when missing.
# Sourced by ./play and ./test.

flipdom_packages=(
    build-essential cmake pkg-config
    libgtest-dev libbenchmark-dev
    libsdl2-dev libpng-dev console-setup-linux
    xvfb xauth xdotool
)

ensure_packages() {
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

configure_and_build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j2
}
