# Shared by the plain-mode whole-game scripts: a scratch folder, failure
# counting, and reading a transcript back as frames (21 text lines and a form
# feed line each). Sourced, not run on its own.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The frames of a transcript, numbered from 0, one file each.
split_frames() {
    rm -rf frames && mkdir frames
    awk '/^\f$/ { n++; next } { print > sprintf("frames/%03d", n) }' "$1"
}

frame_count() {
    grep -c $'^\f$' "$1"
}

expect_frame() { # frame-file, name; the expected text on standard input
    if ! diff -u - "$1" > diff.txt; then
        fail "$2 differs:"
        cat diff.txt
    fi
}

# The commands of a route transcript (tests/routes/gameN.txt), one a line.
route_commands() {
    sed -n 's/^> //p' "$1"
}

# Plays the whole route through the program with the help screen first, checks
# the transcript's shape and splits it into frames/NNN; leaves the number of
# frames in got.
play_whole_game() { # program, route
    local program=$1 route=$2
    { printf 'help\n\n'; route_commands "$route"; printf '\n'; } | env -u TERM "$program" > game.txt 2> err.txt
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after the winning route"
    [ -s err.txt ] && fail "something was written to standard error: $(head -c 300 err.txt)"
    grep -q $'\e' game.txt && fail "escape bytes in plain output"
    local commands want lines
    commands=$(route_commands "$route" | grep -c '')
    # The first screen, help, its return, one screen per command but the winning
    # one, and the ending.
    want=$((1 + 2 + commands - 1 + 1))
    got=$(frame_count game.txt)
    [ "$got" -eq "$want" ] || fail "$got frames, want $want"
    lines=$(grep -c '' game.txt)
    [ "$lines" -eq $((got * 22)) ] || fail "$lines lines for $got frames, want 22 per frame"
    [ "$(tail -c 2 game.txt | od -An -c | tr -d ' ')" = '\f\n' ] || fail "output does not end with a form feed line"

    split_frames game.txt
}
