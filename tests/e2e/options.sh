# The command line of both programs: each option's output and exit status,
# the mistakes, and where --save-dir and --data-saves make the game save and
# resume (a folder that is there, one made with its parents, and folders the
# player may not write, tried as an unprivileged user when run as root).
# Usage: bash options.sh <skarnwick1> <skarnwick2> <tests-source-dir>
set -u
game1=$(realpath "$1")
game2=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cd "$work" || exit 1
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# --- each option, its output and status: a table ------------------------------
# name # arguments # status # first line of standard output # first line of standard error
# "*" in an expected line matches anything there; an empty one wants nothing.
usage='Usage: skarnwick1 [--plain | --screen-reader] [--save-dir DIR | --data-saves]'
cases=(
    "help#--help#0#$usage#"
    "short help#-h#0#$usage#"
    "version#--version#0#Skarnwick 1: Duskmere - 1.0 (Skarnwick 1.0.0)#"
    "help wins over a game#--plain --help#0#$usage#"
    "unknown option#--bogus#2##skarnwick1: unknown option '--bogus'"
    "unknown short option#-x#2##skarnwick1: unknown option '-x'"
    "an argument#save.sk1#2##skarnwick1: unexpected argument 'save.sk1'"
    "save-dir without a folder#--save-dir#2##skarnwick1: option '--save-dir' needs a folder"
    "save-dir with an empty folder#--save-dir=#2##skarnwick1: option '--save-dir' needs a folder"
    "value on an option without one#--plain=yes#2##skarnwick1: option '--plain' takes no value"
    "unknown option with a value#--bogus=yes#2##skarnwick1: unknown option '--bogus=yes'"
    "two modes#--plain --screen-reader#2##skarnwick1: --plain and --screen-reader cannot be used together"
    "two save folders#--save-dir d --data-saves#2##skarnwick1: --save-dir and --data-saves cannot be used together"
    "a folder that is a file#--save-dir afile#2##skarnwick1: cannot save in 'afile': *"
    "plain mode at end of input#--plain#0# New  Save  Resume | N  S  E  W  NE  NW  SE  SW  U  D | Get  Drop | Score  Help#"
    "screen-reader at end of input#--screen-reader#0#Skarnwick 1: Duskmere - 1.0. Use help for info.#"
)
touch afile
matches() { # got, want (with a trailing * as "anything")
    if [ "${2%\*}" != "$2" ]; then [[ "$1" == "${2%\*}"* ]]; else [ "$1" = "$2" ]; fi
}
for c in "${cases[@]}"; do
    IFS='#' read -r name args status out err <<< "$c"
    # shellcheck disable=SC2086
    "$game1" $args < /dev/null > out.txt 2> err.txt
    got=$?
    [ "$got" -eq "$status" ] || fail "$name: exit status $got, want $status"
    matches "$(head -n 1 out.txt)" "$out" || fail "$name: standard output starts '$(head -n 1 out.txt)', want '$out'"
    matches "$(head -n 1 err.txt)" "$err" || fail "$name: standard error starts '$(head -n 1 err.txt)', want '$err'"
    if [ "$status" -eq 2 ]; then
        # A mistake is one line, the usage line and where to read more.
        [ "$(sed -n 2p err.txt)" = "$usage" ] || [ "$name" = "a folder that is a file" ] ||
            fail "$name: no usage line after the error"
        [ -s out.txt ] && fail "$name: something on standard output"
    fi
done

# The whole help: every option on a line of its own, within 80 columns.
"$game1" --help > help.txt
for option in --plain --screen-reader '--save-dir DIR' --data-saves --help --version; do
    grep -q "^  $option  " help.txt || fail "--help does not list $option"
done
awk 'length > 79 { exit 1 }' help.txt || fail "--help has lines wider than 79 columns"
[ "$(sed -n 2p help.txt)" = "Plays Skarnwick 1: Duskmere - 1.0, a text adventure." ] || fail "--help names no game"
[ "$("$game2" --version)" = "Skarnwick 2: Stonevein - 1.0 (Skarnwick 1.0.0)" ] || fail "game 2 --version: $("$game2" --version)"
"$game2" --bogus 2>&1 | head -n 1 | grep -qx "skarnwick2: unknown option '--bogus'" || fail "game 2 errors do not name it"

# --plain gives the same bytes as a pipe does.
printf 'get\nscore\n' | env -u TERM "$game1" > piped.txt
printf 'get\nscore\n' | "$game1" --plain > plain.txt
cmp -s piped.txt plain.txt || fail "--plain differs from the piped plain mode"

# --- where the game saves and resumes -----------------------------------------
saves_in() { # folder the game is started in, arguments...: saves, then resumes in a new run
    local cwd=$1
    shift
    (cd "$cwd" && printf 'get crowbar\nsave\n' | "$game1" --screen-reader "$@" > "$work/save.txt" 2>&1)
    (cd "$cwd" && printf 'resume\n' | "$game1" --screen-reader "$@" > "$work/resume.txt" 2>&1)
    grep -qx '> Your game has been saved.' "$work/save.txt" || { fail "no save with $*"; cat "$work/save.txt"; }
    grep -qx '> Your game has been resumed.' "$work/resume.txt" || { fail "no resume with $*"; cat "$work/resume.txt"; }
    grep -q 'Carrying strong crowbar\.' "$work/resume.txt" || fail "the resumed game lost the crowbar ($*)"
}
mkdir -p start there
saves_in start --save-dir "$work/there"
[ -f there/save.sk1 ] || fail "--save-dir: no save.sk1 in the folder named"
[ -e start/save.sk1 ] && fail "--save-dir: a save in the current folder too"

rm -rf start && mkdir start
saves_in start --save-dir=deep/er/folder
[ -f start/deep/er/folder/save.sk1 ] || fail "--save-dir=: a missing folder and its parents were not made (relative to the current folder)"
[ -e start/save.sk1 ] && fail "--save-dir=: a save in the current folder too"

rm -rf start && mkdir start
saves_in start
[ -f start/save.sk1 ] || fail "without options the game does not save in the current folder"

rm -rf start home && mkdir start home
HOME="$work/home" XDG_DATA_HOME= saves_in start --data-saves
[ -f home/.local/share/skarnwick/save.sk1 ] || fail "--data-saves: no save in ~/.local/share/skarnwick"
rm -rf home && mkdir home
HOME="$work/home" XDG_DATA_HOME="$work/xdg" saves_in start --data-saves
[ -f xdg/skarnwick/save.sk1 ] || fail "--data-saves: no save in \$XDG_DATA_HOME/skarnwick"
HOME="$work/home" XDG_DATA_HOME=relative saves_in start --data-saves
[ -f home/.local/share/skarnwick/save.sk1 ] || fail "--data-saves: a relative XDG_DATA_HOME was not passed over"
[ -e start/save.sk1 ] || [ -e start/relative ] && fail "--data-saves: something was saved in the current folder"
env -u HOME -u XDG_DATA_HOME "$game1" --data-saves < /dev/null > out.txt 2> err.txt
[ $? -eq 2 ] && grep -q '^skarnwick1: no data folder' err.txt || fail "--data-saves without HOME: not an error"

# Folders this user may not write: run as nobody when we are root.
as_player() {
    if [ "$(id -u)" -ne 0 ]; then
        "$@"
    elif command -v setpriv > /dev/null; then
        setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups "$@"
    else
        return 77
    fi
}
cp "$game1" player-game && chmod 755 player-game
mkdir -p locked/in && chmod 555 locked locked/in
(cd locked && as_player "$work/player-game" --save-dir "$work/locked/new/folder" < /dev/null > "$work/out.txt" 2> "$work/err.txt")
status=$?
if [ "$status" -eq 77 ]; then
    echo "skip: read-only folders (root without setpriv)"
else
    [ "$status" -eq 2 ] || fail "a folder that cannot be made: exit status $status, want 2"
    grep -qx "player-game: cannot save in '$work/locked/new/folder': Permission denied" err.txt ||
        fail "a folder that cannot be made: '$(cat err.txt)'"
    [ -s out.txt ] && fail "a folder that cannot be made: the game started"
    # A read-only folder that is there: the game plays, and saving fails there.
    (cd locked && printf 'save\n' | as_player "$work/player-game" --screen-reader --save-dir "$work/locked/in" > "$work/out.txt" 2> "$work/err.txt")
    status=$?
    [ "$status" -eq 0 ] || fail "a read-only save folder: exit status $status"
    grep -q '^> Write Error' out.txt || fail "a read-only save folder: no write error: $(grep '^>' out.txt)"
    [ -e locked/in/save.sk1 ] && fail "a read-only save folder was written"
fi
chmod 755 locked locked/in

if [ "$failures" -eq 0 ]; then
    echo "options: all checks passed"
    exit 0
fi
exit 1
