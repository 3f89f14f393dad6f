# The save file as the real programs meet it: the reply to a missing save in
# plain mode (in the current folder and in one chosen with --save-dir) and in
# a real terminal (tmux); a file-size limit during a save, in plain mode and
# in the terminal (the write error, the old save kept byte for byte, nothing
# left behind, the game playing on); a private save kept private and a
# read-only one refused; a FIFO and a folder named like the save, answered at
# once and kept; two games saving thousands of times into one folder while
# every read of the save is checked; and, where strace can trace, the order
# that makes a save survive a power loss: the new file created exclusively,
# written and synced, renamed over the save, then the folder synced.
# Usage: bash save_files.sh <skarnwick1> <skarnwick2> <tests-source-dir>
set -u
game1=$(realpath "$1")
game2=$(realpath "$2")

work=$(mktemp -d)
socket="skarnwick-saves-$$"
tm() {
    tmux -L "$socket" -f /dev/null "$@"
}
trap 'tm kill-server > /dev/null 2>&1; rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A fresh folder to play in, made current.
fresh() {
    rm -rf "$work/play" && mkdir "$work/play" && cd "$work/play" || exit 1
}

expect_line() { # file, exact line, what
    grep -qxF -- "$2" "$1" || fail "$3: no line \"$2\""
}

# --- the missing save, in plain mode ------------------------------------------
for n in 1 2; do
    fresh
    game="game$n"
    printf 'resume\n' | env -u TERM "${!game}" > out.txt
    expect_line out.txt " Read Error: save.sk$n must be in the current folder." "game $n resume without a save"
done

fresh
printf 'resume\n' | env -u TERM "$game1" --save-dir chosen > out.txt
expect_line out.txt " Read Error: save.sk1 must be in chosen." "resume without a save in the folder chosen"

# --- a file-size limit during a save ------------------------------------------
fresh
printf 'save\n' | env -u TERM "$game1" > /dev/null
cp save.sk1 "$work/earlier"
# The limit is the game's alone: its screens go through a pipe to cat.
printf 'n\nsave\nscore\n' | (ulimit -f 0 && exec env -u TERM "$game1") | cat > out.txt
status=${PIPESTATUS[1]}
[ "$status" -eq 0 ] || fail "file-size limit: exit status $status"
expect_line out.txt " Write Error: save.sk1 must have write privileges." "file-size limit"
expect_line out.txt " Drop 5 more relics at the start." "file-size limit: the game plays on after the failed save"
cmp -s save.sk1 "$work/earlier" || fail "file-size limit: the earlier save changed"
[ "$(ls -A)" = "$(printf 'out.txt\nsave.sk1')" ] || fail "file-size limit: left behind: $(ls -A | tr '\n' ' ')"

# --- the save's permissions -------------------------------------------------------
# A private save stays private; a save made read-only is refused and kept.
fresh
printf 'save\n' | env -u TERM "$game1" > /dev/null
chmod 600 save.sk1
printf 'n\nsave\n' | env -u TERM "$game1" > out.txt
expect_line out.txt " Your game has been saved." "a private save"
[ "$(stat -c %a save.sk1)" = 600 ] || fail "a private save: mode $(stat -c %a save.sk1) after saving"
cp save.sk1 "$work/earlier"
chmod 444 save.sk1
printf 'save\n' | env -u TERM "$game1" > out.txt
expect_line out.txt " Write Error: save.sk1 must have write privileges." "a read-only save"
cmp -s save.sk1 "$work/earlier" || fail "a read-only save: it changed"
[ "$(stat -c %a save.sk1)" = 444 ] || fail "a read-only save: mode $(stat -c %a save.sk1)"
[ "$(ls -A)" = "$(printf 'out.txt\nsave.sk1')" ] || fail "permissions: left behind: $(ls -A | tr '\n' ' ')"

# --- a FIFO and a folder named like the save --------------------------------------
for kind in FIFO folder; do
    fresh
    if [ "$kind" = FIFO ]; then mkfifo save.sk1; else mkdir save.sk1; fi
    printf 'resume\nsave\n' | timeout 10 env -u TERM "$game1" > out.txt
    status=$?
    [ "$status" -eq 0 ] || fail "$kind: exit status $status (124: resume waited on the $kind)"
    expect_line out.txt " Read Error: save.sk1 is not a saved game of this adventure." "$kind resume"
    expect_line out.txt " Write Error: save.sk1 must have write privileges." "$kind save"
    if [ "$kind" = FIFO ]; then [ -p save.sk1 ]; else [ -d save.sk1 ]; fi || fail "$kind: it was replaced"
    [ "$(ls -A)" = "$(printf 'out.txt\nsave.sk1')" ] || fail "$kind: left behind: $(ls -A | tr '\n' ' ')"
done

# --- two games saving in one folder -----------------------------------------------
# Game A saves at the start, game B one room north, each many times over; every
# read of the save meanwhile must be one whole save of either.
saves=2000
for side in a b; do
    fresh
    move=""
    [ "$side" = b ] && move='n\n'
    printf "${move}save\n" | env -u TERM "$game1" > /dev/null
    cp save.sk1 "$work/$side.save"
    { printf "$move"; for ((n = 0; n < saves; n++)); do echo save; done; } > "$work/$side.input"
done
cmp -s "$work/a.save" "$work/b.save" && fail "two games: both saves are the same: the test shows nothing"
fresh
cp "$work/a.save" save.sk1
timeout 120 env -u TERM "$game1" < "$work/a.input" > "$work/a.out" &
a=$!
timeout 120 env -u TERM "$game1" < "$work/b.input" > "$work/b.out" &
b=$!
reads=0
wrong=0
while kill -0 "$a" 2> /dev/null || kill -0 "$b" 2> /dev/null; do
    reads=$((reads + 1))
    cat save.sk1 > "$work/read" 2> /dev/null &&
        { cmp -s "$work/read" "$work/a.save" || cmp -s "$work/read" "$work/b.save"; } ||
        wrong=$((wrong + 1))
done
wait "$a" || fail "two games: game A exit status $?"
wait "$b" || fail "two games: game B exit status $?"
[ "$wrong" -eq 0 ] || fail "two games: $wrong of $reads reads found no whole save"
for side in a b; do
    got=$(grep -c '^ Your game has been saved\.$' "$work/$side.out")
    [ "$got" -eq "$saves" ] || fail "two games: game ${side^^} saved $got times of $saves"
done
[ "$(ls -A)" = save.sk1 ] || fail "two games: left behind: $(ls -A | tr '\n' ' ')"
echo "two games: $((2 * saves)) saves, $reads reads of the save meanwhile"

# --- the missing save and a file-size limit, in a real terminal -------------------
# The terminal's own signal handling must leave the ignored SIGXFSZ alone.
if command -v tmux > /dev/null; then
    fresh
    tm new-session -d -x 80 -y 24 -s game "cd '$work/play' && ulimit -f 0 && COLORTERM=truecolor '$game1'"
    shows() { # text, what
        for ((tries = 0; tries < 200; tries++)); do
            tm capture-pane -t game -p 2> /dev/null | grep -qF -- "$1" && return 0
            tm has-session -t game 2> /dev/null || break
            sleep 0.05
        done
        if tm has-session -t game 2> /dev/null; then
            fail "terminal: $2: $(tm capture-pane -t game -p | sed -n 2p)"
        else
            fail "terminal: $2: the game has ended"
        fi
        return 1
    }
    type_line() {
        tm send-keys -t game -l "$1" && tm send-keys -t game Enter
    }
    shows 'Use help for info.' "no first screen" &&
        type_line resume &&
        shows 'Read Error: save.sk1 must be in the current folder.' "resume without a save" &&
        type_line save &&
        shows 'Write Error: save.sk1 must have write privileges.' "save past the file-size limit" &&
        type_line n &&
        shows 'Moved north.' "the game plays on after the failed save"
    [ -z "$(ls -A)" ] || fail "terminal: file-size limit: left behind: $(ls -A | tr '\n' ' ')"
    tm kill-server > /dev/null 2>&1
else
    echo "note: no tmux, the terminal's missing-save reply and file-size limit are not checked"
fi

# --- the order of a save on disk (strace) ----------------------------------------
if ! command -v strace > /dev/null; then
    echo "note: strace is not installed: the order of a save on disk is not checked"
elif ! strace -o /dev/null true 2> /dev/null; then
    echo "note: strace cannot trace here: the order of a save on disk is not checked"
else
    fresh
    printf 'save\n' | strace -o "$work/trace" -e trace=open,openat,write,fsync,fdatasync,close,rename,renameat,renameat2 \
        env -u TERM "$game1" > /dev/null
    # Reduces the trace to the steps of the save, by the descriptors they use.
    steps=$(awk '
        /^open(at)?\(.*"save\.sk1\.[^"]*\.tmp".*O_CREAT/ {
            file = $NF; ok = /O_EXCL/ && /O_NOFOLLOW/ && /0666\)/
            print (ok ? "create" : "create-without-O_EXCL-O_NOFOLLOW-or-0666"); next }
        /^open(at)?\(.*"\.".*O_DIRECTORY/ { folder = $NF; print "open-folder"; next }
        file != "" && $0 ~ "^write\\(" file "," { if (!wrote++) print "write"; next }
        file != "" && $0 ~ "^f(data)?sync\\(" file "\\) += 0" { print "sync-file"; next }
        file != "" && $0 ~ "^close\\(" file "\\)" { print "close-file"; file = ""; next }
        /^rename(at2?)?\(.*"save\.sk1\.[^"]*\.tmp".*"save\.sk1"/ && / = 0$/ { print "rename"; next }
        folder != "" && $0 ~ "^f(data)?sync\\(" folder "\\) += 0" { print "sync-folder"; next }
    ' "$work/trace" | tr '\n' ' ')
    want="create write sync-file close-file rename open-folder sync-folder "
    [ "$steps" = "$want" ] || fail "the save's steps on disk: \"$steps\", want \"$want\""
    [ "$(ls -A)" = "save.sk1" ] || fail "strace run: left behind: $(ls -A | tr '\n' ' ')"
fi

[ "$failures" -eq 0 ] && echo "save files: all checks passed"
[ "$failures" -eq 0 ]
