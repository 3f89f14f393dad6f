# The save file of the Windows programs under Wine: the reply to a missing
# save keeps its Windows text, and names a folder chosen with --save-dir;
# links planted at the old temporary name and at the save's name (Unix links,
# which Wine shows as the files they point at) leave what they point at alone,
# and the save becomes a file of its own; a FIFO named like the save (which
# Wine shows a program as no file at all) is answered at once and kept; two
# games saving three hundred times each in one folder both succeed while a
# reader finds one whole save at every read; and the order of the calls that
# put a save on disk, from Wine's relay trace.
# Needs WINEPREFIX set up and a wineserver running (scripts/test-windows.sh).
# Usage: bash saves.sh <windows build dir>
set -u
windows=$(realpath "$1")
game="$windows/skarnwick1.exe"

# The scratch folder (made current) and failure counting of the plain-mode scripts.
. "$(dirname "$(realpath "$0")")/../e2e/plain.bash"

fresh() {
    rm -rf "$work/play" && mkdir "$work/play" && cd "$work/play" || exit 1
}

expect_line() { # file, exact line, what
    grep -qaxF -- "$2" "$1" || fail "$3: no line \"$2\""
}

plays() { # input as printf text; the screens go to $work/out.txt
    printf "$1" | timeout 60 wine "$game" > "$work/out.txt" 2> "$work/err.txt"
}

# --- the missing save -----------------------------------------------------------
fresh
plays 'resume\n'
expect_line "$work/out.txt" " Read Error: save.sk1 must be at the same level as the executable." "resume without a save"
printf 'resume\n' | timeout 60 wine "$game" --save-dir saves > "$work/out.txt" 2> "$work/err.txt"
expect_line "$work/out.txt" " Read Error: save.sk1 must be in saves." "resume without a save in the folder chosen"

# --- planted links --------------------------------------------------------------
for link in save.sk1.tmp save.sk1; do
    fresh
    echo "the player's own file" > letter
    ln -s letter "$link"
    plays 'save\n'
    expect_line "$work/out.txt" " Your game has been saved." "a link at $link"
    [ "$(cat letter)" = "the player's own file" ] || fail "a link at $link: the file it points at was written"
    [ -f save.sk1 ] && [ ! -L save.sk1 ] || fail "a link at $link: the save is not a file of its own"
    left=$(ls -A | tr '\n' ' ')
    want="letter save.sk1 "
    [ "$link" = save.sk1.tmp ] && want="letter save.sk1 save.sk1.tmp "
    [ "$left" = "$want" ] || fail "a link at $link: the folder holds $left"
done

# --- a FIFO named like the save -------------------------------------------------
fresh
mkfifo save.sk1
plays 'resume\nsave\n'
status=$?
[ "$status" -eq 0 ] || fail "FIFO: exit status $status (124: the game waited on it)"
expect_line "$work/out.txt" " Write Error: save.sk1 must have write privileges." "FIFO save"
[ -p save.sk1 ] || fail "FIFO: the FIFO was replaced"

# --- two games saving in one folder ---------------------------------------------
# Game A saves at the start, game B one room north; each one's save, made
# alone first, is what every read must find.
saves=300
for side in a b; do
    fresh
    move=""
    [ "$side" = b ] && move='n\n'
    plays "${move}save\n"
    cp save.sk1 "$work/$side.save"
    { printf "$move"; for ((n = 0; n < saves; n++)); do echo save; done; } > "$work/$side.input"
done
cmp -s "$work/a.save" "$work/b.save" && fail "the two games' saves are the same: the test shows nothing"
fresh
cp "$work/a.save" save.sk1
timeout 300 wine "$game" < "$work/a.input" > "$work/a.out" 2>&1 &
a=$!
timeout 300 wine "$game" < "$work/b.input" > "$work/b.out" 2>&1 &
b=$!
reads=0
wrong=0
while kill -0 "$a" 2> /dev/null || kill -0 "$b" 2> /dev/null; do
    cat save.sk1 > "$work/read" 2> /dev/null || { wrong=$((wrong + 1)); continue; }
    cmp -s "$work/read" "$work/a.save" || cmp -s "$work/read" "$work/b.save" || wrong=$((wrong + 1))
    reads=$((reads + 1))
done
wait "$a" || fail "two games: game A exit status $?"
wait "$b" || fail "two games: game B exit status $?"
[ "$wrong" -eq 0 ] || fail "two games: $wrong of $reads reads found no whole save"
for side in a b; do
    got=$(grep -ac '^ Your game has been saved\.$' "$work/$side.out")
    [ "$got" -eq "$saves" ] || fail "two games: game ${side^^} saved $got times of $saves"
done
[ "$(ls -A)" = save.sk1 ] || fail "two games: the folder holds $(ls -A | tr '\n' ' ')"
echo "two games: $reads reads while saving"

# --- the order of a save on disk ------------------------------------------------
# Wine's relay trace lists the program's calls: the new file made with
# CREATE_NEW for writing, written, flushed and closed, then moved over the
# save with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH (9).
fresh
printf 'save\n' | WINEDEBUG=+relay timeout 120 wine "$game" > "$work/out.txt" 2> "$work/relay.txt"
steps=$(awk '
    function args(call, text) {
        text = $0; sub("^.*" call "\\(", "", text); sub("\\) ret=.*$", "", text)
        return split(text, arg, ",")
    }
    /Call KERNEL32\.CreateFileW\(.*L"save\.sk1\.[^"]*\.tmp"/ {
        args("CreateFileW"); waiting = 1
        print (arg[2] == "40000000" && arg[5] == "00000001" ? "create-new" : "create-" arg[2] "-" arg[5]); next }
    waiting && /Ret  KERNEL32\.CreateFileW\(\)/ {
        file = $0; sub(/^.*retval=/, "", file); sub(/ .*$/, "", file); waiting = 0; next }
    file != "" && index($0, "Call KERNEL32.WriteFile(" file ",") { if (!wrote++) print "write"; next }
    file != "" && index($0, "Call KERNEL32.FlushFileBuffers(" file ")") { print "flush"; next }
    file != "" && index($0, "Call KERNEL32.CloseHandle(" file ")") { print "close"; file = ""; next }
    /Call KERNEL32\.MoveFileExW\(.*\.tmp",.*L"save\.sk1",/ {
        args("MoveFileExW"); print (arg[3] == "00000009" ? "move" : "move-" arg[3]); next }
' "$work/relay.txt" | tr '\n' ' ')
want="create-new write flush close move "
[ "$steps" = "$want" ] || fail "the save's steps on disk: \"$steps\", want \"$want\""
expect_line "$work/out.txt" " Your game has been saved." "the traced save"
[ "$(ls -A)" = save.sk1 ] || fail "the traced save: the folder holds $(ls -A | tr '\n' ' ')"

[ "$failures" -eq 0 ] && echo "Windows saves: all checks passed"
[ "$failures" -eq 0 ]
