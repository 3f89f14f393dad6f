#!/usr/bin/env bash
# Builds the games and starts one in the current folder (where it saves): ./play.sh 1
# (Skarnwick 1, the default) or ./play.sh 2.
# ./play.sh web builds both web pages and serves their folder on 127.0.0.1.
set -euo pipefail
here=$(pwd) # where the game runs, and saves
cd "$(dirname "$0")"
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}"
game="${1:-1}"
case "$game" in 1|2) ;; web) exec bash scripts/web.sh serve ;; *) echo "usage: ./play.sh [1|2|web]" >&2; exit 2 ;; esac
cmake --preset release -DSKARNWICK_TESTS=OFF -DSKARNWICK_BENCHMARKS=OFF >/dev/null
cmake --build --preset release --target "skarnwick$game"
program="$(pwd)/build/release/skarnwick$game"
cd "$here"
exec "$program"
