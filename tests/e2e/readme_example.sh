# The README's plain-mode example run exactly as written, with the game on
# the PATH: it prints the screens the README says, with the replies it names.
# Usage: bash readme_example.sh <skarnwick1> <skarnwick2> <tests-source-dir>
set -u
game1=$(realpath "$1")
tests=$(realpath "$3")
readme="$tests/../README.md"

. "$tests/e2e/plain.bash"

# The indented command line that follows "For example:" in the pipes section.
example=$(awk '/^## Pipes/ { section = 1 } section && /For example:$/ { found = 1; next }
               found && /^    / { sub(/^    /, ""); print; exit }' "$readme")
case "$example" in
*"| skarnwick1") ;;
*) fail "no example piped into skarnwick1 in the README: '$example'" ;;
esac

mkdir bin && ln -s "$game1" bin/skarnwick1
PATH="$work/bin:$PATH" bash -c "$example" > out.txt 2> err.txt
status=$?
[ "$status" -eq 0 ] || fail "the example exits with status $status"
[ -s err.txt ] && fail "the example wrote to standard error: $(head -c 300 err.txt)"

[ "$(frame_count out.txt)" -eq 4 ] || fail "the example prints $(frame_count out.txt) screens, the README says four"
split_frames out.txt
n=1
for reply in "Took crowbar." "Moved north." "Drop 5 more relics at the start."; do
    [ "$(sed -n 2p "frames/00$n")" = " $reply" ] || fail "screen $n answers '$(sed -n 2p "frames/00$n")', want '$reply'"
    tr '\n' ' ' < "$readme" | grep -qF "\"$(printf '%s' "$reply" | tr '\n' ' ')\"" ||
        fail "the README does not name the reply \"$reply\""
    n=$((n + 1))
done

if [ "$failures" -eq 0 ]; then
    echo "README example: all checks passed"
    exit 0
fi
exit 1
