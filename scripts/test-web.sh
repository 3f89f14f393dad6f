#!/usr/bin/env bash
# The web pages' tests: builds both pages (the web preset) and the plain-mode
# programs they are compared with (the debug preset), installs playwright-core
# as pinned by tests/web/package-lock.json, and runs the browser tests in
# Debian's headless Chromium: the pages, and the pages installed as web apps.
# About a minute on a few cores.
#   scripts/test-web.sh bench    the pages' benchmark instead of the tests
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
jobs="${JOBS:-$(nproc)}"
JOBS="$jobs" bash scripts/web.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs" --target skarnwick1 skarnwick2
cd tests/web
[ -d node_modules/playwright-core ] && npm ls --silent >/dev/null 2>&1 || npm ci --no-audit --no-fund --silent
if [ "${1:-}" = bench ]; then
    node bench.mjs
else
    node --test *.test.mjs
fi

