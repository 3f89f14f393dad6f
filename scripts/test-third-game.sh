#!/usr/bin/env bash
# Checks that a game is one folder: copies games/game1 to games/demo in a
# scratch copy of this checkout (its tracked files as they are now), changes
# only the copy's description (program name, title, save file name), and
# checks that the new game builds and plays as its own program and that the
# install tree and the Debian package hold it, with no other file changed:
#   - debug preset: the three programs and the tests' build; the demo plays
#     the whole winning route of game 1 in plain mode with the same replies
#     and screens as skarnwick1 but its own title, and saves under its own name;
#   - an install tree and the .deb, checked for every game as
#     scripts/test-package.sh checks them (manual pages, menu entries,
#     AppStream metainfo, icons, contents);
#   - with --all, also the windows preset (the .exe played under Wine), the web
#     preset (the page and the index's link) and scripts/release.sh (every
#     archive holds the demo). That adds several minutes.
# Usage: scripts/test-third-game.sh [--all]
set -euo pipefail
cd "$(dirname "$0")/.."
source_root=$(pwd)
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" desktop-file-utils man-db groff-base mandoc \
    dpkg-dev appstream
all=""
[ "${1:-}" = --all ] && all=yes
jobs="${JOBS:-4}"

. tests/package/checks.sh
summary_label="third game"
clone=$(mktemp -d)
trap 'rm -rf "$scratch" "$clone"' EXIT

echo "=== a copy of the checkout with games/demo in $clone"
git ls-files -z | xargs -0 cp --parents -t "$clone"
cp -r games/game1 "$clone/games/demo"
description="$clone/games/demo/game.cmake"
sed -i 's/^set(GAME_PROGRAM .*/set(GAME_PROGRAM skarnwick-demo)/;
        s/^set(GAME_TITLE .*/set(GAME_TITLE "Skarnwick Demo")/;
        s/^set(GAME_SAVE_FILE .*/set(GAME_SAVE_FILE save.demo)/' "$description"
grep -q '^set(GAME_PROGRAM skarnwick-demo)$' "$description" &&
    grep -q '^set(GAME_TITLE "Skarnwick Demo")$' "$description" &&
    grep -q '^set(GAME_SAVE_FILE save.demo)$' "$description" ||
    { echo "games/demo/game.cmake does not hold the fields this script changes" >&2; exit 1; }
cd "$clone"
root=$clone

echo "=== debug preset"
# The programs and what the build makes of each game; the suites of games 1
# and 2 are the main build's to run.
cmake --preset debug -DSKARNWICK_TESTS=OFF > /dev/null
cmake --build --preset debug -j "$jobs" > "$scratch/debug.log" 2>&1 || { tail -n 40 "$scratch/debug.log"; exit 1; }
build=build/debug
games_from "$build"
lists_the_demo() { # build folder
    grep -qx $'skarnwick-demo\tdemo\tsave.demo\tSkarnwick Demo: Duskmere - 1.0' "$1/games.txt" ||
        { echo "games.txt:"; cat "$1/games.txt"; return 1; }
}
check "debug: the list of games holds the demo" lists_the_demo "$build"

sed -n 's/^> //p' tests/routes/game1.txt > "$scratch/route.txt"
plays_game1_as_its_own() {
    local side
    for side in skarnwick1 skarnwick-demo; do
        rm -rf "$scratch/$side" && mkdir "$scratch/$side"
        { cat "$scratch/route.txt"; printf '\n'; } |
            (cd "$scratch/$side" && env -u TERM "$clone/$build/$side" > screens.txt) ||
            { echo "$side exited with $?"; return 1; }
    done
    grep -q 'Well done. Successful ending!' "$scratch/skarnwick-demo/screens.txt" ||
        { echo "the demo did not reach the successful ending"; return 1; }
    grep -q 'Skarnwick Demo: Duskmere - 1.0' "$scratch/skarnwick-demo/screens.txt" ||
        { echo "the demo does not show its own title"; return 1; }
    diff <(sed 's/Skarnwick 1: Duskmere/Skarnwick Demo: Duskmere/g; s/Skarnwick 1\b/Skarnwick Demo/g' \
        "$scratch/skarnwick1/screens.txt") "$scratch/skarnwick-demo/screens.txt" | head -n 20
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "the demo's screens are not game 1's with the demo's title"; return 1; }
}
check "debug: the demo plays game 1's route under its own title" plays_game1_as_its_own
saves_under_its_own_name() {
    rm -rf "$scratch/saves" && mkdir "$scratch/saves"
    (cd "$scratch/saves" && printf 'save\n' | env -u TERM "$clone/$build/skarnwick-demo" > /dev/null)
    [ "$(ls "$scratch/saves")" = save.demo ] || { echo "saved: $(ls "$scratch/saves")"; return 1; }
}
check "debug: the demo saves in save.demo" saves_under_its_own_name

echo "=== install tree and Debian package"
build="$clone/build/package"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKARNWICK_TESTS=OFF > /dev/null
cmake --build "$build" -j "$jobs" > "$scratch/package.log" 2>&1 || { tail -n 40 "$scratch/package.log"; exit 1; }
games_from "$build"
stage="$clone/build/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr/local > /dev/null
check "stage: holds exactly the files" holds_exactly_the_files "$stage" usr/local/
check_tree stage "$stage/usr/local"
(cd "$build" && cpack -G DEB > /dev/null)
deb=$(ls "$build"/skarnwick_*.deb)
check "deb: contents" contents_are_right "$deb"

if [ -n "$all" ]; then
    echo "=== windows preset"
    cmake --preset windows > /dev/null
    cmake --build --preset windows -j "$jobs" --target skarnwick-demo > "$scratch/windows.log" 2>&1 ||
        { tail -n 40 "$scratch/windows.log"; exit 1; }
    check "windows: the list of games holds the demo" lists_the_demo build/windows
    export WINEPREFIX="$clone/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
    trap 'timeout 30 wineserver -k > /dev/null 2>&1 || true; rm -rf "$scratch" "$clone"' EXIT
    timeout 300 wineboot -i > /dev/null 2>&1
    printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$clone/build/windows/skarnwick-demo.exe" > "$clone/wine-demo"
    chmod +x "$clone/wine-demo"
    check "windows: skarnwick-demo.exe plays a piped game" plays_piped "$clone/wine-demo" 'score\n' \
        'Drop 5 more relics at the start.'

    echo "=== web preset"
    export NODE_PATH=/usr/share/nodejs
    cmake --preset web > /dev/null
    cmake --build --preset web -j "$jobs" > "$scratch/web.log" 2>&1 || { tail -n 40 "$scratch/web.log"; exit 1; }
    page_is_made() {
        grep -q '<title>Skarnwick Demo</title>' build/web/skarnwick-demo.html &&
            grep -q 'data-save="save.demo"' build/web/skarnwick-demo.html &&
            grep -qF '<a href="skarnwick-demo.html">Skarnwick Demo: Duskmere</a>' build/web/index.html &&
            grep -qF '"start_url": "skarnwick-demo.html"' build/web/skarnwick-demo.webmanifest
    }
    check "web: the demo's page, manifest and link" page_is_made

    echo "=== release"
    git init -q . && git add -A && git -c user.name=test -c user.email=test@example.org commit -qm demo
    scripts/release.sh "$clone/dist" > "$scratch/release.log" 2>&1 || { tail -n 40 "$scratch/release.log"; exit 1; }
    archives_hold_the_demo() {
        local version linux windows web deb
        version=$(sed -n 's/^project(Skarnwick VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
        # Listed whole before they are searched: grep -q stops reading early.
        linux=$(tar -tzf "dist/skarnwick-$version-linux-x86_64.tar.gz")
        windows=$(unzip -Z1 "dist/skarnwick-$version-windows-x86_64.zip")
        web=$(unzip -Z1 "dist/skarnwick-$version-web.zip")
        deb=$(dpkg-deb -c "dist/skarnwick_${version}_amd64.deb")
        grep -q '/skarnwick-demo$' <<< "$linux" && grep -q '/skarnwick-demo\.6$' <<< "$linux" ||
            { echo "not in the Linux archive:"; echo "$linux"; return 1; }
        grep -q '/skarnwick-demo\.exe$' <<< "$windows" || { echo "not in the Windows archive:"; echo "$windows"; return 1; }
        grep -qx 'skarnwick-demo\.html' <<< "$web" || { echo "not in the web archive:"; echo "$web"; return 1; }
        grep -q '/usr/games/skarnwick-demo$' <<< "$deb" || { echo "not in the Debian package"; return 1; }
    }
    check "release: every archive holds the demo" archives_hold_the_demo
fi

package_summary
