# The Windows programs in plain mode under Wine: with standard input a pipe,
# each game prints exactly the bytes the Linux program prints for the same
# input (screens, form feeds, "\n" line ends; the help screen keeps its two
# lines about Windows), plays its whole winning route, saves the same file, and
# exits 0 at the end of input.
# Needs WINEPREFIX set up and a wineserver running (scripts/test-windows.sh).
# Usage: bash plain.sh <windows build dir> <linux build dir> [route of each game...]
# with the routes (files of commands) in the order of the build's games.txt;
# a missing or empty one is replaced by a few commands.
set -u
windows=$(realpath "$1")
linux=$(realpath "$2")
shift 2
routes=("$@")
for i in "${!routes[@]}"; do
    [ -n "${routes[$i]}" ] && routes[$i]=$(realpath "${routes[$i]}")
done
. "$(dirname "$(realpath "$0")")/../../scripts/games.sh"
mapfile -t programs < <(game_programs "$windows")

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
same() { # label, program, input file
    local label=$1 program=$2 input=$3
    play linux env -u TERM "$linux/$program" < "$input"
    play windows wine "$windows/$program.exe" < "$input"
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
    if [ -f "$work/linux/$save" ] && ! cmp -s "$work/linux/$save" "$work/windows/$save"; then
        fail "$label: the save files differ"
    fi
}

for i in "${!programs[@]}"; do
    program=${programs[$i]}
    save=$(game_field "$windows" "$program" save)
    route=${routes[$i]:-}
    input="$work/input-$program"
    if [ -n "$route" ]; then
        # The help screen first, a save and a resume half way, and the key
        # that ends the ending screen.
        half=$(($(grep -c '' "$route") / 2))
        { printf 'help\n\n'; head -n "$half" "$route"; printf 'save\nresume\n'
          tail -n +$((half + 1)) "$route"; printf '\n'; } > "$input"
    else
        echo "note: no route for $program, playing a few commands"
        printf 'help\n\nget\nsave\nn\nresume\nscore\n' > "$input"
    fi
    same "$program route" "$program" "$input"
    if [ -n "$route" ]; then
        grep -q 'Well done. Successful ending!' "$work/windows/out.txt" ||
            fail "$program: the route did not reach the successful ending"
        [ -f "$work/windows/$save" ] || fail "$program: no save file was written"
    fi

    # Line ends and bytes that a text-mode standard input would change: "\r\n"
    # and a Ctrl-Z byte, which must be just an ignored key.
    printf 'get\r\n\032n\r\nscore\r\n' > "$work/bytes-$program"
    same "$program CR LF and Ctrl-Z" "$program" "$work/bytes-$program"
    [ "$(grep -c $'^\f$' "$work/windows/out.txt")" -eq 4 ] ||
        fail "$program: $(grep -c $'^\f$' "$work/windows/out.txt") screens for three commands, want 4"

    : > "$work/empty"
    same "$program without input" "$program" "$work/empty"
done

if [ "$failures" -eq 0 ]; then
    echo "plain mode under Wine: all checks passed"
    exit 0
fi
exit 1
