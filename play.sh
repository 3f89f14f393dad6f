#!/usr/bin/env bash
# Builds a game and starts it in the current folder (where it saves):
#   ./play.sh            Skarnwick 1
#   ./play.sh 2          the game in games/game2 (any number n: games/game<n>)
#   ./play.sh skarnwick2 a game by its program name (or its folder in games/)
#   ./play.sh web        builds every web page and serves their folder on 127.0.0.1
set -euo pipefail
here=$(pwd) # where the game runs, and saves
cd "$(dirname "$0")"
. scripts/deps.sh
. scripts/games.sh
install_missing "${BUILD_PACKAGES[@]}"
game="${1:-1}"
[ "$game" = web ] && exec bash scripts/web.sh serve
cmake --preset release -DSKARNWICK_TESTS=OFF -DSKARNWICK_BENCHMARKS=OFF >/dev/null
[[ "$game" =~ ^[0-9]+$ ]] && game="game$game"
program=""
while IFS=$'\t' read -r name folder _; do
    [ "$game" = "$name" ] || [ "$game" = "$folder" ] && program=$name
done < "$(games_list build/release)"
if [ -z "$program" ]; then
    echo "usage: ./play.sh [number | program | web]; the games are:" $(game_programs build/release) >&2
    exit 2
fi
cmake --build --preset release --target "$program"
program="$(pwd)/build/release/$program"
cd "$here"
exec "$program"
