# The command line of the Windows programs under Wine: the same options as on
# Linux with "/?" for help as well, the same errors and exit statuses, the
# screen-reader and plain modes giving the Linux program's text (with the
# console's "\r\n" line ends and the help screen's lines about Windows), and
# --save-dir making its folder.
# Needs WINEPREFIX set up and a wineserver running (scripts/test-windows.sh).
# Usage: bash options.sh <windows build dir> <linux build dir>
set -u
windows=$(realpath "$1")
linux=$(realpath "$2")

# The help screen's lines about the platform, as Windows has them.
help_lines="$(dirname "$(realpath "$0")")/help-lines.sed"
# The scratch folder (made current) and failure counting of the plain-mode scripts.
. "$(dirname "$(realpath "$0")")/../e2e/plain.bash"
. "$(dirname "$(realpath "$0")")/../../scripts/games.sh"
mapfile -t programs < <(game_programs "$windows")

run() { # name, program and arguments...; input on standard input
    local name=$1
    shift
    timeout 60 "$@" > "$name.out" 2> "$name.err"
    echo $? > "$name.status"
    tr -d '\r' < "$name.out" > "$name.txt"
}

for program in "${programs[@]}"; do
    save=$(game_field "$windows" "$program" save)
    exe="$windows/$program.exe"
    elf="$linux/$program"
    run win wine "$exe" --version < /dev/null
    [ "$(cat win.txt)" = "$("$elf" --version)" ] || fail "$program --version: '$(cat win.txt)'"
    [ "$(cat win.status)" = 0 ] || fail "$program --version: exit status $(cat win.status)"

    run help wine "$exe" --help < /dev/null
    run slash wine "$exe" /? < /dev/null
    [ "$(cat slash.status)" = 0 ] || fail "$program /?: exit status $(cat slash.status)"
    cmp -s help.txt slash.txt || fail "$program: /? and --help differ"
    grep -q '^  --help, /?  ' slash.txt || fail "$program: the help does not list /?"
    # Apart from that line, the help is the Linux one.
    diff <(grep -v -- '^  --help' slash.txt) <("$elf" --help | grep -v -- '^  --help') > /dev/null ||
        fail "$program: the help differs from the Linux program's"

    run bad wine "$exe" --bogus < /dev/null
    [ "$(cat bad.status)" = 2 ] || fail "$program --bogus: exit status $(cat bad.status), want 2"
    [ "$(tr -d '\r' < bad.err | head -n 1)" = "$program: unknown option '--bogus'" ] ||
        fail "$program --bogus: '$(head -n 1 bad.err)'"
    [ -s bad.out ] && fail "$program --bogus: something on standard output"

    # The same text as on Linux in both modes, piped.
    for mode in --screen-reader --plain; do
        printf 'get\nhelp\n\n8\nscore\n' | run mode wine "$exe" "$mode"
        printf 'get\nhelp\n\n8\nscore\n' | "$elf" "$mode" | sed -f "$help_lines" > linux.txt
        [ "$(cat mode.status)" = 0 ] || fail "$program $mode: exit status $(cat mode.status)"
        cmp -s mode.txt linux.txt || { fail "$program $mode: other text than the Linux program's"; diff mode.txt linux.txt | head -n 8; }
    done

    rm -rf sub
    printf 'save\n' | run save wine "$exe" --save-dir 'sub\deeper'
    [ -f "sub/deeper/$save" ] || fail "$program --save-dir: no save in the folder made: $(grep -a '^>' save.txt)"
done

if [ "$failures" -eq 0 ]; then
    echo "options under Wine: all checks passed"
    exit 0
fi
exit 1
