#!/usr/bin/env bash
# Plays a whole game of each program (the build's games.txt) under valgrind
# on the plain console: the help screen, the winning route
# (tests/routes/<folder>.txt) with a save and a resume along it, and the key
# that closes the ending screen, piped in. Fails unless each game is won and
# valgrind reports no error and no leak of any kind. A game without a route
# plays a few commands with a save and a resume, and is not asked to win.
# Usage: scripts/test-valgrind.sh [build folder, default build/soak]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
. scripts/games.sh
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" valgrind

build="${1:-build/soak}"
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
mapfile -t programs < <(game_programs "$build")
cmake --build "$build" -j "$jobs" --target "${programs[@]}"
build=$(realpath "$build")
tests=$(realpath tests)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
for program in "${programs[@]}"; do
    route="$tests/routes/$(game_field "$build" "$program" folder).txt"
    if [ -f "$route" ]; then
        sed -n 's/^> //p' "$route" > route.txt
        {
            printf 'help\n\n'
            head -n 50 route.txt
            printf 'save\nresume\n'
            tail -n +51 route.txt
            printf '\n'
        } > input.txt
    else
        printf 'help\n\nget\nsave\nn\nresume\nscore\n' > input.txt
    fi
    status=0
    env -u TERM valgrind --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=all \
        --errors-for-leak-kinds=all --track-origins=yes --log-file="valgrind-$program.txt" \
        "$build/$program" < input.txt > screens.txt 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL: $program exited with $status under valgrind"
        failures=$((failures + 1))
    elif [ -s "valgrind-$program.txt" ]; then
        echo "FAIL: valgrind reported on $program"
        failures=$((failures + 1))
    elif [ -f "$route" ] && ! grep -q 'Successful ending!' screens.txt; then
        echo "FAIL: $program did not reach its successful ending"
        failures=$((failures + 1))
    elif [ -f "$route" ]; then
        echo "$program: whole game won, no error, no leak"
    else
        echo "$program: no route; a few commands played, no error, no leak"
    fi
    [ -s "valgrind-$program.txt" ] && head -n 60 "valgrind-$program.txt"
done
exit $((failures > 0))
