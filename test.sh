#!/usr/bin/env bash
# Builds everything and runs every test: the debug build, the sanitizer build
# (AddressSanitizer and UndefinedBehaviorSanitizer), a short run of the
# benchmarks in the release build, and the checks of the other platforms and
# of packaging, of a third game copied from the first (scripts/test-third-game.sh)
# and of a release where their scripts are present.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
jobs="$(nproc)"
for preset in debug asan; do
    echo "=== $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

echo "=== benchmarks (short run)"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
for bench in build/release/bench/*_bench; do
    "$bench" --benchmark_min_time=0.01
done

for extra in windows fuzz valgrind package third-game web release; do
    if [ -f "scripts/test-$extra.sh" ]; then
        echo "=== $extra"
        bash "scripts/test-$extra.sh"
    fi
done
