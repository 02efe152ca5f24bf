# Installs the Debian packages Quillane needs, or says how to when not root.
# Sourced by the other scripts; takes the packages as arguments.
quillane_ensure_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Install them with:"
        echo "  sudo apt-get install -y ${missing[*]}"
        return 1
    fi
}

QUILLANE_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev)
QUILLANE_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
