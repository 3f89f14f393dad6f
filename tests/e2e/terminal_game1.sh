# Skarnwick 1 in a real terminal: tmux runs a shell on a private server, the
# game is started from it, keys and SGR mouse reports are sent with send-keys,
# and the screen and its colours are read back with capture-pane. Checks the
# start screen, typing and its echo, a menu click, the help screen, a resize
# below 80 x 21 and back, Ctrl-Z and fg, and that Ctrl-C gives the shell a
# usable terminal.
# Usage: bash terminal_game1.sh <skarnwick1> <skarnwick2> <tests-source-dir>
set -u
game1=$(realpath "$1")

if ! command -v tmux > /dev/null; then
    echo "tmux is needed for this test"
    exit 1
fi

work=$(mktemp -d)
socket="skarnwick-e2e-$$"
tm() {
    tmux -L "$socket" -f /dev/null "$@"
}
trap 'tm kill-server > /dev/null 2>&1; rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

screen() {
    tm capture-pane -t game -p "$@"
}

row() { # 1-based row of the screen as text
    screen | sed -n "$1p"
}

# Polls the screen until a line matches the extended regular expression.
wait_for() { # pattern, what
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        screen | grep -qE -- "$1" && return 0
        sleep 0.05
    done
    fail "timed out waiting for $2"
    echo "--- screen:"
    screen
    return 1
}

wait_gone() { # pattern, what
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        screen | grep -qE -- "$1" || return 0
        sleep 0.05
    done
    fail "timed out waiting for $2 to go"
    return 1
}

keys() {
    tm send-keys -t game -l "$1"
}

# An xterm SGR mouse report: button, 1-based column and row, M press / m release.
mouse() {
    local report
    report=$(printf '\033[<%s;%s;%s%s' "$1" "$2" "$3" "$4")
    tm send-keys -t game -H $(printf '%s' "$report" | od -An -tx1)
}

# CI has no terminal of its own; tmux needs none.
tm new-session -d -x 80 -y 24 -s game "env PS1='READY\$ ' bash --norc --noprofile" || exit 1
wait_for '^READY\$' "the shell prompt" || exit 1
keys "cd '$work' && printf '\\033]2;before\\007' && COLORTERM=truecolor '$game1'"
tm send-keys -t game Enter

# --- the start screen, text and colours ---------------------------------------
wait_for 'Use help for info\.' "the first screen" || exit 1
if ! diff -u - <(screen | head -21) > diff.txt <<'EOF'; then
 New  Save  Resume | N  S  E  W  NE  NW  SE  SW  U  D | Get  Drop | Score  Help
 Skarnwick 1: Duskmere - 1.0. Use help for info.
 Good luck on your quest! Unlocked fast-travel to the start.

 Start Shed: N.
 You're inside a small tool shed made from corrugated tin. It has several
 spacious shelves and would make an excellent storage place for your relics.

 See strong crowbar.






 ->
________________________________________________________________________________
 Weight 0/6              Relics 0/5               Start



EOF
    fail "first screen differs:"
    cat diff.txt
fi
[ "$(tm display -p -t game '#{cursor_x},#{cursor_y}')" = "4,15" ] || fail "cursor not after the prompt"
[ "$(tm display -p -t game '#{pane_title}')" = "Skarnwick 1: Duskmere - 1.0" ] || fail "window title not set"
coloured=$(screen -e)
expect_colour() { # row, text in escape form, what
    printf '%s\n' "$coloured" | sed -n "$1p" | grep -qF -- "$2" || fail "$3 (row $1)"
}
expect_colour 1 $'\e[38;2;0;0;0m\e[48;2;128;128;128m New  Save' "menu bar black on grey"
expect_colour 1 $'\e[38;2;192;192;192mN \e[38;2;0;0;0m S' "lit exit N light grey on the bar"
expect_colour 2 $'\e[38;2;158;127;95m\e[48;2;0;0;0m Skarnwick 1' "message in brown"
expect_colour 5 $'\e[38;2;192;192;192m Start \e[38;2;128;128;128mShed' "node area name in light grey"
expect_colour 9 $'\e[38;2;79;129;189mcrowbar\e[38;2;128;128;128m.' "item name in blue"

# --- typing, its echo, Backspace and Enter ------------------------------------
keys "get crowbarx"
wait_for '^ -> get crowbarx$' "the typed line echoed"
tm send-keys -t game BSpace
wait_for '^ -> get crowbar$' "Backspace erasing the echo"
[ "$(tm display -p -t game '#{cursor_x},#{cursor_y}')" = "15,15" ] || fail "cursor not after the typed line"
tm send-keys -t game Enter
wait_for '^ Took crowbar\.$' "the reply to get crowbar"
[ "$(row 19)" = " Strong crowbar" ] || fail "inventory shows: $(row 19)"

# --- the menu bar: a left click on N moves, a right click does nothing --------
mouse 0 22 1 M
mouse 0 22 1 m
wait_for '^ Moved north\.$' "a click on N"
[ "$(row 4)" = " Garden Gravel: S, W, NW." ] || fail "after the click the room line is: $(row 4)"
mouse 2 25 1 M
mouse 2 25 1 m
keys "score"
tm send-keys -t game Enter
wait_for '^ Drop 5 more relics at the start\.$' "the reply to score"
[ "$(row 4)" = " Garden Gravel: S, W, NW." ] || fail "a right click on S moved the player"

# --- the help screen and back -------------------------------------------------
mouse 0 77 1 M
mouse 0 77 1 m
wait_for '^ Press any key\.\.\.$' "the help screen from a click on Help"
[ "$(row 2)" = " Skarnwick 1: Duskmere - 1.0." ] || fail "help screen row 1: $(row 2)"
keys "x"
wait_for '^ Continue your quest\.$' "the return from help"

# --- a terminal too small shows the note, large enough shows the game ---------
tm resize-window -t game -x 60 -y 15
wait_for 'Please enlarge the terminal to 80 x 21\.' "the note in a small terminal"
screen | grep -qF 'New  Save' && fail "the game is still drawn in a small terminal"
tm resize-window -t game -x 80 -y 21
wait_for '^ New  Save  Resume' "the game in an 80 x 21 terminal"
wait_gone 'Please enlarge' "the note"
[ "$(row 2)" = " Continue your quest." ] || fail "after the resize the message is: $(row 2)"
[ "$(row 16)" = " ->" ] || fail "after the resize the prompt row is: $(row 16)"
tm resize-window -t game -x 80 -y 24

# --- Ctrl-Z suspends with the terminal given back; fg redraws the game ------
tm send-keys -t game C-z
wait_for 'Stopped' "the shell reporting the stopped game"
wait_for '^READY\$ ?$' "the shell prompt while the game is suspended"
keys "stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo)' | paste -sd, | sed 's/^/SUSPENDED:/'"
tm send-keys -t game Enter
wait_for '^SUSPENDED:' "the terminal modes while suspended"
[ "$(screen | grep -E '^SUSPENDED:')" = "SUSPENDED:icanon,echo" ] || fail "suspended with the terminal left raw"
keys "fg"
tm send-keys -t game Enter
wait_for '^ New  Save  Resume' "the game drawn again after fg"
[ "$(row 2)" = " Continue your quest." ] || fail "after fg the message is: $(row 2)"
[ "$(row 16)" = " ->" ] || fail "after fg the prompt row is: $(row 16)"
keys "score"
tm send-keys -t game Enter
wait_for '^ Drop 5 more relics at the start\.$' "a command after fg"

# --- Ctrl-C gives the shell a usable terminal back ----------------------------
tm send-keys -t game C-c
wait_for "^READY\\$ cd '" "the shell's screen back from the alternate screen"
wait_for '^READY\$$' "the shell prompt after Ctrl-C"
[ "$(tm display -p -t game '#{pane_title}')" = "before" ] || fail "the terminal's title was not given back"
keys "stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(isig|icanon|echo)' | paste -sd, | sed 's/^/MODES:/'"
tm send-keys -t game Enter
wait_for '^MODES:' "the terminal modes"
modes=$(screen | grep -E '^MODES:')
[ "$modes" = "MODES:isig,icanon,echo" ] || fail "terminal left as $modes"
keys "printf '%s\\n' PROMPT-\$((6*7))"
tm send-keys -t game Enter
wait_for '^PROMPT-42$' "a command run by the shell afterwards"

if [ "$failures" -eq 0 ]; then
    echo "terminal mode: all checks passed"
    exit 0
fi
exit 1
