#!/usr/bin/env bash
# Plays a whole game of each program under valgrind on the plain console:
# the help screen, the winning route with a save and a resume along it, and
# the key that closes the ending screen, piped in. Fails unless each game is
# won and valgrind reports no error and no leak of any kind.
# Usage: scripts/test-valgrind.sh [build folder, default build/soak]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" valgrind

build="${1:-build/soak}"
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "$jobs" --target skarnwick1 skarnwick2
build=$(realpath "$build")
tests=$(realpath tests)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
for n in 1 2; do
    sed -n 's/^> //p' "$tests/routes/game$n.txt" > route.txt
    route=route.txt
    {
        printf 'help\n\n'
        head -n 50 "$route"
        printf 'save\nresume\n'
        tail -n +51 "$route"
        printf '\n'
    } > input.txt
    status=0
    env -u TERM valgrind --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=all \
        --errors-for-leak-kinds=all --track-origins=yes --log-file="valgrind$n.txt" \
        "$build/skarnwick$n" < input.txt > screens.txt 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: skarnwick$n exited with $status under valgrind"
        failures=$((failures + 1))
    elif [ -s "valgrind$n.txt" ]; then
        echo "FAIL: valgrind reported on skarnwick$n"
        failures=$((failures + 1))
    elif ! grep -q 'Successful ending!' screens.txt; then
        echo "FAIL: skarnwick$n did not reach its successful ending"
        failures=$((failures + 1))
    else
        echo "skarnwick$n: whole game won, no error, no leak"
    fi
    [ -s "valgrind$n.txt" ] && head -n 60 "valgrind$n.txt"
done
exit $((failures > 0))
