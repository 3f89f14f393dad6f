# Plain mode when its screens cannot be written: a full disk, a closed
# standard output, a reader that has left the pipe (with SIGPIPE ignored, and
# with its default); and the screen-reader mode's text likewise. The game must
# end at once, with a one-line report on standard error and a non-zero status,
# even with endless input.
# Usage: bash plain_output.sh <skarnwick1> <skarnwick2> <tests-source-dir>
set -u
game1=$(realpath "$1")
tests=$(realpath "$3")

. "$tests/e2e/plain.bash"

# The game with the options given, its standard error and exit status kept; a
# hang is status 124.
run_game() {
    timeout 10 "$game1" "$@" 2> err.txt
    echo $? > status.txt
}
export -f run_game
export game1

check() { # case, wanted status, wanted standard error line (empty: none), pipeline
    rm -f err.txt status.txt
    bash -c "$4" 2> /dev/null
    local status
    status=$(cat status.txt 2> /dev/null)
    [ "$status" = "$2" ] || fail "$1: exit status ${status:-missing}, want $2"
    touch err.txt
    if [ -z "$3" ]; then
        [ -s err.txt ] && fail "$1: standard error: $(head -c 300 err.txt)"
    else
        [ "$(grep -c '' err.txt)" -eq 1 ] || fail "$1: $(grep -c '' err.txt) lines on standard error, want 1"
        [ "$(cat err.txt)" = "$3" ] || fail "$1: standard error: $(head -c 300 err.txt)"
    fi
}

check "into /dev/full" 1 "Skarnwick 1: cannot write to standard output: No space left on device" \
    "printf 'score\n' | run_game > /dev/full"
check "standard output closed" 1 "Skarnwick 1: cannot write to standard output: Bad file descriptor" \
    "printf 'score\n' | run_game >&-"
check "reader gone, SIGPIPE ignored" 1 "Skarnwick 1: cannot write to standard output: Broken pipe" \
    "yes score | (trap '' PIPE; run_game) | true"
check "reader leaves mid-game, SIGPIPE ignored" 1 "Skarnwick 1: cannot write to standard output: Broken pipe" \
    "yes score | (trap '' PIPE; run_game) | head -c 20000 > /dev/null"
check "screen reader into /dev/full" 1 "Skarnwick 1: cannot write to standard output: No space left on device" \
    "yes score | run_game --screen-reader > /dev/full"
check "screen reader, reader gone, SIGPIPE ignored" 1 "Skarnwick 1: cannot write to standard output: Broken pipe" \
    "yes score | (trap '' PIPE; run_game --screen-reader) | head -c 20000 > /dev/null"
# Killed by SIGPIPE, as other programs at the head of a pipeline are.
check "reader gone, SIGPIPE default" 141 "" \
    "yes score | (trap - PIPE; run_game) | true"

if [ "$failures" -eq 0 ]; then
    echo "plain mode output failures: all checks passed"
    exit 0
fi
exit 1
