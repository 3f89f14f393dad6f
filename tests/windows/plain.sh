# The Windows programs in plain mode under Wine: with standard input a pipe,
# each game prints exactly the bytes the Linux program prints for the same
# input (screens, form feeds, "\n" line ends; the help screen keeps its two
# lines about Windows), plays its whole winning route, saves the same file, and
# exits 0 at the end of input.
# Needs WINEPREFIX set up and a wineserver running (scripts/test-windows.sh).
# Usage: bash plain.sh <windows build dir> <linux build dir> [route 1] [route 2]
# A missing route is replaced by a few commands.
set -u
windows=$(realpath "$1")
linux=$(realpath "$2")
routes=("${3:-}" "${4:-}")
for i in 0 1; do
    [ -n "${routes[$i]}" ] && routes[$i]=$(realpath "${routes[$i]}")
done

help_lines="$(dirname "$(realpath "$0")")/help-lines.sed"
# The scratch folder (made current) and failure counting of the plain-mode scripts.
. "$(dirname "$(realpath "$0")")/../e2e/plain.bash"

# Runs one program in a folder of its own, so that its save file is its own.
# Usage: play <name> <program...>; input on standard input.
play() {
    local name=$1
    shift
    rm -rf "$work/$name" && mkdir -p "$work/$name"
    (cd "$work/$name" && timeout 120 "$@" > out.txt 2> err.txt)
    echo $? > "$work/$name/status"
}

# Plays the same input through both programs and compares everything.
same() { # label, game number, input file
    local label=$1 n=$2 input=$3
    play linux env -u TERM "$linux/skarnwick$n" < "$input"
    play windows wine "$windows/skarnwick$n.exe" < "$input"
    for side in linux windows; do
        [ "$(cat "$work/$side/status")" = 0 ] || fail "$label: $side exit status $(cat "$work/$side/status")"
        [ -s "$work/$side/err.txt" ] && fail "$label: $side wrote to standard error: $(head -c 300 "$work/$side/err.txt")"
    done
    sed -f "$help_lines" "$work/linux/out.txt" > "$work/linux/as-windows.txt"
    if ! cmp -s "$work/linux/as-windows.txt" "$work/windows/out.txt"; then
        fail "$label: the Windows program printed other bytes than the Linux one"
        cmp "$work/linux/as-windows.txt" "$work/windows/out.txt" | head -n 1
        diff <(od -c "$work/linux/as-windows.txt") <(od -c "$work/windows/out.txt") | head -n 12
    fi
    if [ -f "$work/linux/save.sk$n" ] && ! cmp -s "$work/linux/save.sk$n" "$work/windows/save.sk$n"; then
        fail "$label: the save files differ"
    fi
}

for n in 1 2; do
    route=${routes[$((n - 1))]}
    input="$work/input$n"
    if [ -n "$route" ]; then
        # The help screen first, a save and a resume half way, and the key
        # that ends the ending screen.
        half=$(($(grep -c '' "$route") / 2))
        { printf 'help\n\n'; head -n "$half" "$route"; printf 'save\nresume\n'
          tail -n +$((half + 1)) "$route"; printf '\n'; } > "$input"
    else
        echo "note: no route for game $n, playing a few commands"
        printf 'help\n\nget\nsave\nn\nresume\nscore\n' > "$input"
    fi
    same "game $n route" "$n" "$input"
    if [ -n "$route" ]; then
        grep -q 'Well done. Successful ending!' "$work/windows/out.txt" ||
            fail "game $n: the route did not reach the successful ending"
        [ -f "$work/windows/save.sk$n" ] || fail "game $n: no save file was written"
    fi

    # Line ends and bytes that a text-mode standard input would change: "\r\n"
    # and a Ctrl-Z byte, which must be just an ignored key.
    printf 'get\r\n\032n\r\nscore\r\n' > "$work/bytes$n"
    same "game $n CR LF and Ctrl-Z" "$n" "$work/bytes$n"
    [ "$(grep -c $'^\f$' "$work/windows/out.txt")" -eq 4 ] ||
        fail "game $n: $(grep -c $'^\f$' "$work/windows/out.txt") screens for three commands, want 4"

    : > "$work/empty"
    same "game $n without input" "$n" "$work/empty"
done

if [ "$failures" -eq 0 ]; then
    echo "plain mode under Wine: all checks passed"
    exit 0
fi
exit 1
