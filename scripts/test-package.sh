#!/usr/bin/env bash
# Tests the Linux installation and the Debian package: builds a release build
# in build/package, installs it into build/stage (DESTDIR) and checks every
# file of every game in its games.txt (AppStream's validator among the
# checks), builds the .deb with CPack and checks its metadata and contents,
# then installs the package on this machine, plays each installed game
# through a pipe and removes the package again. Installing needs root (sudo otherwise):
# run it on a machine where replacing an installed skarnwick package is fine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" desktop-file-utils man-db groff-base mandoc dpkg-dev binutils lintian appstream

build="$root/build/package"
stage="$root/build/stage"
version=$(sed -n 's/^project(Skarnwick VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

echo "=== release build in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSKARNWICK_TESTS=OFF -DSKARNWICK_BENCHMARKS=OFF > /dev/null
cmake --build "$build" -j "$jobs"

. tests/package/checks.sh
trap 'rm -rf "$scratch"' EXIT
games_from "$build"

echo "=== install into $stage"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr/local > /dev/null
check "stage: holds exactly the files" holds_exactly_the_files "$stage" usr/local/
check_tree stage "$stage/usr/local"

echo "=== Debian package"
rm -f "$build"/skarnwick_*.deb
(cd "$build" && cpack -G DEB > /dev/null)
deb=$(ls "$build"/skarnwick_*.deb)
check_deb "$deb" "$version" "$build"

echo "=== the package installed on this machine"
trap 'as_root dpkg -r skarnwick > /dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
check_installed "$deb" "$version"

package_summary
