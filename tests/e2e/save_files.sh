# The save file as the real programs meet it: the reply to a missing save in
# plain mode (in the current folder and in one chosen with --save-dir) and in
# a real terminal (tmux); a file-size limit during a save
# (the write error, the old save kept byte for byte, nothing left behind, the
# game playing on); a FIFO named like the save, answered at once; and, where
# strace can trace, the order that makes a save survive a power loss: the new
# file created exclusively, written and synced, renamed over the save, then
# the folder synced.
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

# --- a FIFO named like the save -------------------------------------------------
fresh
mkfifo save.sk1
printf 'resume\nsave\n' | timeout 10 env -u TERM "$game1" > out.txt
status=$?
[ "$status" -eq 0 ] || fail "FIFO: exit status $status (124: resume waited on the FIFO)"
expect_line out.txt " Read Error: save.sk1 is not a saved game of this adventure." "FIFO resume"
expect_line out.txt " Write Error: save.sk1 must have write privileges." "FIFO save"
[ -p save.sk1 ] || fail "FIFO: the FIFO was replaced"

# --- the missing save, in a real terminal ------------------------------------
if command -v tmux > /dev/null; then
    fresh
    tm new-session -d -x 80 -y 24 -s game "cd '$work/play' && COLORTERM=truecolor '$game1'"
    seen=""
    for ((tries = 0; tries < 200; tries++)); do
        if tm capture-pane -t game -p | grep -q 'Use help for info\.'; then
            [ -z "$seen" ] && tm send-keys -t game -l resume && tm send-keys -t game Enter
            seen=1
        fi
        tm capture-pane -t game -p | grep -qF 'Read Error: save.sk1 must be in the current folder.' && break
        sleep 0.05
    done
    tm capture-pane -t game -p | grep -qF 'Read Error: save.sk1 must be in the current folder.' ||
        fail "terminal: resume without a save: $(tm capture-pane -t game -p | sed -n 2p)"
    tm kill-server > /dev/null 2>&1
else
    echo "note: no tmux, the terminal's missing-save reply is not checked"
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
            file = $NF; ok = /O_EXCL/ && /0666\)/
            print (ok ? "create" : "create-without-O_EXCL-or-0666"); next }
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
