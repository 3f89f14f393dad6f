#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each one for a bounded
# time, starting from its seed corpus and the inputs that once failed. Any
# finding (a crash, a broken rule, a leak, a hang, undefined behaviour) fails
# the script; the input that found it is left in build/fuzz/findings/<name>/,
# to be kept in fuzz/regressions/<name>/ once the fault is fixed.
# Usage: scripts/test-fuzz.sh [seconds per fuzzer, default 60] [fuzzer...]
# The fuzzers: decoder, commands1, commands2, save1, save2, resumed1 and
# resumed2 (playing on from an accepted file).
# For a long campaign: FUZZ_CORES=n runs n fuzzers at once (default half the
# cores), and FUZZ_MERGE=1 then adds to fuzz/corpus/<name> the fewest inputs
# of the working corpus that reach what the seeds do not.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang libclang-rt-14-dev

seconds="${1:-60}"
shift || true
build="$PWD/build/fuzz"
bin="$build/tests/fuzz"
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
fuzzers=(decoder commands1 commands2 save1 save2 resumed1 resumed2)
[ $# -gt 0 ] && fuzzers=("$@")

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DSKARNWICK_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -fsanitize-coverage-ignorelist=$PWD/fuzz/Untraced.txt" \
    >/dev/null
cmake --build "$build" -j "$jobs" --target "${fuzzers[@]/#/fuzz_}"

# Runs one fuzzer; its verdict goes to $build/<name>.result.
run_one() {
    local name=$1
    local corpus="$build/corpus/$name" findings="$build/findings/$name" log="$build/$name.log"
    mkdir -p "$corpus" "$findings"
    # The working corpus grows from run to run; the seeds and regressions join it.
    local seeds=("$PWD/fuzz/corpus/$name")
    [ -d "fuzz/regressions/$name" ] && seeds+=("$PWD/fuzz/regressions/$name")
    local status=0
    "$bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
    local runs cov
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo "?")
    printf '%s %s %s %s\n' "$name" "$status" "$runs" "$cov" > "$build/$name.result"
}

# As many at once as there are cores to spare, each on one core.
at_once=${FUZZ_CORES:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
for name in "${fuzzers[@]}"; do
    echo "=== fuzz_$name for ${seconds}s"
    rm -f "$build/$name.result"
    run_one "$name" &
    while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do
        wait -n || true
    done
done
wait

failed=()
summary=""
for name in "${fuzzers[@]}"; do
    read -r _ status runs cov < "$build/$name.result"
    if [ "$status" -ne 0 ]; then
        failed+=("$name")
        echo "FAILED: fuzz_$name (exit $status); log: $build/$name.log"
        grep -E 'FINDING|ERROR|SUMMARY|Assertion|Test unit written' "$build/$name.log" | head -20 || true
    fi
    summary+="$(printf '%-10s %10s executions, coverage %s' "$name" "$runs" "$cov")"$'\n'
done

if [ "${FUZZ_MERGE:-0}" = 1 ]; then
    for name in "${fuzzers[@]}"; do
        "$bin/fuzz_$name" -merge=1 "$PWD/fuzz/corpus/$name" "$build/corpus/$name" >"$build/$name.merge.log" 2>&1
        echo "merged into fuzz/corpus/$name: $(grep -o '[0-9]* new files with [0-9]* new features' "$build/$name.merge.log" || echo '?')"
    done
fi

echo "=== fuzzing summary (${seconds}s each)"
printf '%s' "$summary"
if [ ${#failed[@]} -ne 0 ]; then
    echo "findings in: ${failed[*]}"
    exit 1
fi
