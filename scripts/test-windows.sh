#!/usr/bin/env bash
# The Windows programs: cross-builds them (and the unit tests) with mingw-w64,
# builds the Linux programs to compare with, and runs every Windows test under
# Wine in a prefix made for this run, with one persistent wineserver:
#   - the unit tests (.exe) of the engine, the front end, the console layer
#     and the Windows input records;
#   - each game's winning route piped through the .exe, byte for byte as the
#     Linux program prints it;
#   - the Windows console back end in a real terminal (tmux);
#   - the save file beside planted links, a FIFO and a second game saving;
#   - the resources of every program read back with icoutils;
#   - the command-line options.
# Every game of the build's games.txt is played.
# Usage: scripts/test-windows.sh [route of each game, in the order of games.txt...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
. scripts/deps.sh
. scripts/games.sh
install_missing "${BUILD_PACKAGES[@]}" g++-mingw-w64-x86-64 googletest wine wine64 icoutils tmux

jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

echo "=== Linux programs to compare with (build/winhost)"
cmake -S . -B build/winhost -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKARNWICK_TESTS=OFF >/dev/null
mapfile -t programs < <(game_programs build/winhost)
cmake --build build/winhost -j "$jobs" --target "${programs[@]}"

echo "=== Windows programs and tests (build/windows)"
cmake --preset windows -DSKARNWICK_TESTS=ON >/dev/null
cmake --build --preset windows -j "$jobs"

given=("$@")
routes=()
for i in "${!programs[@]}"; do
    route="${given[$i]:-}"
    folder=$(game_field build/windows "${programs[$i]}" folder)
    if [ -z "$route" ] && [ -f "tests/routes/$folder.txt" ]; then
        route="build/windows/route-$folder.txt" # the commands of the route transcript
        sed -n 's/^> //p' "tests/routes/$folder.txt" > "$route"
    fi
    [ -f "$route" ] || route=""
    routes+=("$route")
done

# --- Wine: a prefix of this run's own, and one server for every run ---------
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer dialogs: console programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$WINEPREFIX"
timeout 60 wineserver -p
echo "=== Wine prefix"
timeout 300 wineboot -i >/dev/null 2>&1

echo "=== Windows tests under Wine"
logs="$work/logs"
mkdir -p "$logs"
names=()
pids=()
start() { # name, command...
    local name=$1
    shift
    names+=("$name")
    "$@" < /dev/null > "$logs/$name.log" 2>&1 &
    pids+=($!)
}

# Each GoogleTest program under Wine, split in shards where it is long.
while IFS= read -r exe; do
    name=$(basename "$exe" .exe)
    shards=1
    case "$name" in game1_tests | soak*) shards=3 ;; esac
    for ((i = 0; i < shards; i++)); do
        start "$name-$i" env GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
            timeout 600 wine "$exe" --gtest_brief=1
    done
done < <(find build/windows/tests -name '*_tests.exe' | sort)

start plain bash tests/windows/plain.sh build/windows build/winhost "${routes[@]}"
start console bash tests/windows/console.sh build/windows build/winhost
start saves bash tests/windows/saves.sh build/windows
start resources bash tests/windows/resources.sh build/windows
start options bash tests/windows/options.sh build/windows build/winhost

passed=0
failed=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        passed=$((passed + 1))
        echo "ok      ${names[$i]}"
    else
        failed=$((failed + 1))
        echo "FAILED  ${names[$i]}"
        # Each death test's child says which main it runs; the failures are
        # what matters.
        grep -v '^Running main() from' "$logs/${names[$i]}.log" | sed 's/^/    /' | tail -n 80
    fi
done
echo "Windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
