#!/usr/bin/env bash
# Builds both web pages into build/web/ (skarnwick1.html, skarnwick2.html).
#   scripts/web.sh          build only
#   scripts/web.sh serve    build, then serve the folder on 127.0.0.1 (PORT, default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
# Emscripten's tools run under node and need Debian's JavaScript modules
# (acorn) even where node itself is not Debian's.
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-4}"
if [ "${1:-}" = serve ]; then
    port="${PORT:-8080}"
    echo "Both games: http://127.0.0.1:$port/"
    echo "Skarnwick 1: http://127.0.0.1:$port/skarnwick1.html"
    echo "Skarnwick 2: http://127.0.0.1:$port/skarnwick2.html"
    echo "(Ctrl-C stops the server; the pages also open straight from $(pwd)/build/web/)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
