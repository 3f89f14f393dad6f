#!/usr/bin/env bash
# Builds a release of every game (the build's games.txt) from a clean state
# and writes it to DIR (default dist/):
#   skarnwick_<version>_amd64.deb               the Debian package
#   skarnwick-<version>-linux-x86_64.tar.gz     the programs, their manual pages,
#                                               README.md and LICENSE; the C++
#                                               runtime linked in, so it needs
#                                               nothing but glibc 2.34 or later
#   skarnwick-<version>-windows-x86_64.zip      the .exe files, README.txt and
#                                               LICENSE.txt with CRLF line ends
#   skarnwick-<version>-web.zip                 the games' pages and an index page, each
#                                               game's manifest and icons, and the
#                                               service worker (when the web build
#                                               is available)
#   SHA256SUMS                                  for all of them
# Two runs on the same commit give the same bytes wherever the checkout lies
# and whenever they run: every date is the last commit's (SOURCE_DATE_EPOCH),
# archive members are sorted with fixed owners, modes and times, and no build
# path reaches a binary.
# Usage: scripts/release.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/deps.sh
. scripts/games.sh
install_missing "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"

dist=$(realpath -m "${1:-dist}")
version=$(sed -n 's/^project(Skarnwick VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "release: no project version in CMakeLists.txt" >&2; exit 1; }
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 0)
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

work="$root/build/dist"
rm -rf "$work"
mkdir -p "$work" "$dist"
rm -f "$dist"/skarnwick[_-]* "$dist/SHA256SUMS"

release_build() { # folder, cmake options...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DSKARNWICK_TESTS=OFF -DSKARNWICK_BENCHMARKS=OFF "$@" > /dev/null
    cmake --build "$dir" -j "$jobs" > /dev/null
}

# Lays files out with the release's own modes and dates.
stage() { # folder, mode, files...
    local into=$1 mode=$2
    shift 2
    mkdir -p "$into"
    install -m "$mode" "$@" "$into"
}

crlf() { # source, target
    sed 's/\r*$/\r/' "$1" > "$2"
}

settle() { # folder: fixed dates, and modes that do not depend on the umask
    find "$1" -type d -exec chmod 755 {} +
    find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

tarball() { # folder, the top folder inside it, archive
    tar -C "$1" --sort=name --owner=0 --group=0 --numeric-owner --format=gnu \
        --mtime="@$SOURCE_DATE_EPOCH" -cf - "$2" | gzip -9n > "$3"
}

paths() { # before, after, programs...: before<program>after for each, one a line
    local before=$1 after=$2 program
    shift 2
    for program in "$@"; do
        printf '%s\n' "$before$program$after"
    done
}

zipped() { # folder, archive: its content, sorted, without extra time fields
    (cd "$1" && find . -mindepth 1 | sed 's|^\./||' | sort | zip -X -D -9 -q "$2" -@)
}

echo "=== Debian package"
release_build "$work/deb"
(cd "$work/deb" && cpack -G DEB > /dev/null)
cp "$work/deb"/skarnwick_"$version"_*.deb "$dist/"

echo "=== Linux archive"
release_build "$work/linux" -DSKARNWICK_STATIC_RUNTIME=ON
top="$work/linux-stage/skarnwick-$version-linux-x86_64"
mapfile -t programs < <(game_programs "$work/linux")
mapfile -t files < <(paths "$work/linux/" "" "${programs[@]}")
stage "$top" 755 -s "${files[@]}"
mapfile -t files < <(paths "$work/linux/packaging/" .6 "${programs[@]}")
stage "$top" 644 "${files[@]}" README.md LICENSE
settle "$work/linux-stage"
tarball "$work/linux-stage" "skarnwick-$version-linux-x86_64" "$dist/skarnwick-$version-linux-x86_64.tar.gz"

echo "=== Windows archive"
release_build "$work/windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
top="$work/windows-stage/skarnwick-$version-windows-x86_64"
mapfile -t programs < <(game_programs "$work/windows")
mapfile -t files < <(paths "$work/windows/" .exe "${programs[@]}")
stage "$top" 644 -s --strip-program=x86_64-w64-mingw32-strip "${files[@]}"
crlf README.md "$top/README.txt"
crlf LICENSE "$top/LICENSE.txt"
chmod 644 "$top"/*.txt
settle "$work/windows-stage"
zipped "$work/windows-stage" "$dist/skarnwick-$version-windows-x86_64.zip"

if grep -q '"name": *"web"' CMakePresets.json; then
    echo "=== web archive"
    # Emscripten's tools look for Debian's JavaScript modules here.
    export NODE_PATH=/usr/share/nodejs
    cmake --preset web -B "$work/web" -DSKARNWICK_TESTS=OFF > /dev/null
    cmake --build "$work/web" -j "$jobs" > /dev/null
    top="$work/web-stage"
    mapfile -t programs < <(game_programs "$work/web")
    files=()
    for kind in .html .webmanifest -192.png -512.png; do
        mapfile -t -O "${#files[@]}" files < <(paths "$work/web/" "$kind" "${programs[@]}")
    done
    stage "$top" 644 "$work/web/index.html" "$work/web/service-worker.js" "${files[@]}"
    settle "$top"
    zipped "$top" "$dist/skarnwick-$version-web.zip"
else
    echo "=== no web build in this checkout: no web archive"
fi

(cd "$dist" && sha256sum skarnwick[_-]* > SHA256SUMS)
echo "=== release $version in $dist"
cat "$dist/SHA256SUMS"
