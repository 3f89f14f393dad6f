#!/usr/bin/env bash
# Tests the release command: builds the release of the current commit twice,
# from two clones in different folders one after the other, and checks that
# both give the same bytes (file by file through SHA256SUMS); then checks the
# release itself: lintian on the Debian package, the files of every archive,
# the Linux archive's games played through a pipe from a fresh folder (and the
# glibc they need), the Windows archive's games played under Wine.
# Only committed work is released: run it after committing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}" lintian wine wine64 unzip

. tests/package/checks.sh
. scripts/games.sh
summary_label=release
version=$(sed -n 's/^project(Skarnwick VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
work=$(mktemp -d)
cleanup() {
    [ -n "${WINEPREFIX:-}" ] && { timeout 30 wineserver -k > /dev/null 2>&1 || true; }
    rm -rf "$work" "$scratch"
}
trap cleanup EXIT

echo "=== the release, twice"
git clone -q "$root" "$work/first"
git clone -q "$root" "$work/other/folder/second"
(cd "$work/first" && scripts/release.sh > "$work/first.log" 2>&1) ||
    { cat "$work/first.log"; exit 1; }
sleep 1 # a later run, so that any clock reading would show
(cd "$work/other/folder/second" && scripts/release.sh "$work/dist" > "$work/second.log" 2>&1) ||
    { cat "$work/second.log"; exit 1; }
first="$work/first/dist"
dist="$work/dist"
# The games the release holds, as its Linux build listed them.
mapfile -t programs < <(game_programs "$work/first/build/dist/linux")

same_bytes() {
    diff -u "$first/SHA256SUMS" "$dist/SHA256SUMS" || return 1
    (cd "$dist" && sha256sum --quiet -c SHA256SUMS)
}
check "release: two builds in two folders give the same bytes" same_bytes

web_expected=""
grep -q '"name": *"web"' CMakePresets.json && web_expected=yes

holds_the_archives() {
    local want="SHA256SUMS
skarnwick-$version-linux-x86_64.tar.gz
skarnwick-$version-windows-x86_64.zip
skarnwick_${version}_amd64.deb"
    [ -n "$web_expected" ] && want+=$'\n'"skarnwick-$version-web.zip"
    diff -u <(sort <<< "$want") <(ls "$dist" | sort)
}
check "release: holds the package, the archives and their checksums" holds_the_archives

deb="$dist/skarnwick_${version}_amd64.deb"
check "release: lintian reports nothing on the package" lintian_is_silent "$deb"

lists() { # archive listing, expected members
    diff -u <(printf '%s\n' "${@:2}" | sort) <(sort <<< "$1")
}

linux_top="skarnwick-$version-linux-x86_64"
linux_archive_holds() {
    local listing
    listing=$(tar -tvzf "$dist/$linux_top.tar.gz")
    local want=("$linux_top/" "$linux_top/LICENSE" "$linux_top/README.md") program
    for program in "${programs[@]}"; do
        want+=("$linux_top/$program" "$linux_top/$program.6")
    done
    lists "$(awk '{ print $6 }' <<< "$listing")" "${want[@]}" || return 1
    if grep -v ' 0/0 ' <<< "$listing"; then echo "members not owned by 0/0"; return 1; fi
    for program in "${programs[@]}"; do
        grep -Eq "^-rwxr-xr-x .*/$program\$" <<< "$listing" || { echo "$program is not mode 755"; return 1; }
    done
}
check "linux archive: its files" linux_archive_holds

windows_top="skarnwick-$version-windows-x86_64"
windows_archive_holds() {
    local want=("$windows_top/LICENSE.txt" "$windows_top/README.txt") program
    for program in "${programs[@]}"; do
        want+=("$windows_top/$program.exe")
    done
    lists "$(unzip -Z1 "$dist/$windows_top.zip")" "${want[@]}"
}
check "windows archive: its files" windows_archive_holds

web_archive_holds() {
    local want=(index.html service-worker.js) program
    for program in "${programs[@]}"; do
        want+=("$program.html" "$program.webmanifest" "$program-192.png" "$program-512.png")
    done
    lists "$(unzip -Z1 "$dist/skarnwick-$version-web.zip")" "${want[@]}"
}
[ -n "$web_expected" ] && check "web archive: its files" web_archive_holds

mkdir "$work/linux" "$work/windows"
tar -xzf "$dist/$linux_top.tar.gz" -C "$work/linux"
unzip -q "$dist/$windows_top.zip" -d "$work/windows"
linux_games="$work/linux/$linux_top"
windows_games="$work/windows/$windows_top"

for program in "${programs[@]}"; do
    check "linux archive: $program plays a piped game from a fresh folder" \
        plays_piped "$linux_games/$program" 'score\n' 'Drop 5 more relics at the start.'
done
manuals_render() {
    local program
    for program in "${programs[@]}"; do
        gzip -9nc "$linux_games/$program.6" > "$scratch/page.6.gz"
        manual_renders_cleanly "$scratch/page.6.gz" || return 1
    done
}
check "linux archive: the manual pages render" manuals_render

# The README tells which glibc the Linux archive needs: no newer symbol may
# have crept in.
glibc_is_the_readmes() {
    local said needed
    said=$(sed -n 's/.*needs glibc \([0-9.]*\) or later.*/\1/p' README.md | head -n 1)
    [ -n "$said" ] || { echo "README says no glibc version"; return 1; }
    needed=$(objdump -T "${programs[@]/#/$linux_games/}" |
        grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -uV | tail -n 1)
    [ "$(printf '%s\n%s\n' "$needed" "$said" | sort -V | tail -n 1)" = "$said" ] ||
        { echo "the programs need glibc $needed, the README says $said"; return 1; }
    ! objdump -p "${programs[@]/#/$linux_games/}" | grep -q 'NEEDED *libstdc++' ||
        { echo "the programs load libstdc++"; return 1; }
}
check "linux archive: needs no newer glibc than the README says" glibc_is_the_readmes

crlf_text() { # file
    [ -s "$1" ] && ! grep -q $'[^\r]$\|^$' "$1" || { echo "$1 has lines not ending in CRLF"; return 1; }
}
check "windows archive: README.txt has CRLF line ends" crlf_text "$windows_games/README.txt"
check "windows archive: LICENSE.txt has CRLF line ends" crlf_text "$windows_games/LICENSE.txt"

echo "=== the Windows archive's games under Wine"
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
timeout 60 wineserver -p
timeout 300 wineboot -i > /dev/null 2>&1
for program in "${programs[@]}"; do
    printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$windows_games/$program.exe" > "$work/wine-$program"
    chmod +x "$work/wine-$program"
    check "windows archive: $program.exe plays a piped game" \
        plays_piped "$work/wine-$program" 'score\n' 'Drop 5 more relics at the start.'
done

package_summary
