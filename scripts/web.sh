#!/usr/bin/env bash
# Builds every game's web page into build/web/ (<program>.html, as listed in
# build/web/games.txt) with the index page linking them.
#   scripts/web.sh          build only
#   scripts/web.sh serve    build, then serve the folder on 127.0.0.1 (PORT, default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
. scripts/games.sh
install_missing "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
# Emscripten's tools run under node and need Debian's JavaScript modules
# (acorn) even where node itself is not Debian's.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-4}"
if [ "${1:-}" = serve ]; then
    port="${PORT:-8080}"
    echo "All games: http://127.0.0.1:$port/"
    while IFS=$'\t' read -r program _ _ title; do
        echo "${title%: *}: http://127.0.0.1:$port/$program.html"
    done < "$(games_list build/web)"
    echo "(Ctrl-C stops the server; the pages also open straight from $(pwd)/build/web/)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
