# Installs the Debian packages named as arguments that are not installed yet.
# Sourced by play.sh and test.sh; runs apt-get update once, and only when
# something is missing.
install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building and playing needs.
BUILD_PACKAGES=(cmake ninja-build g++ make)
# What the whole test suite needs in addition.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev ncurses-term ncurses-bin pkg-config tmux screen python3 strace)
# What building and testing the web pages needs in addition.
WEB_PACKAGES=(emscripten chromium nodejs)
# Some builds of nodejs bring npm with them and conflict with Debian's package.
command -v npm >/dev/null 2>&1 || WEB_PACKAGES+=(npm)
# What a release (scripts/release.sh) needs in addition: the Debian package's
# tools, the Windows cross compiler and the archivers.
RELEASE_PACKAGES=(dpkg-dev binutils g++-mingw-w64-x86-64 zip tar gzip)
