# Skarnwick 1 in a real terminal: tmux runs a shell on a private server, the
# game is started from it, keys and SGR mouse reports are sent with send-keys,
# and the screen and its colours are read back with capture-pane. In each
# colour mode (a table below), in a pane larger than the game: the start
# screen centred with the rest of the pane in the game's background, typing
# and its echo, a menu click mapped to the game's cells, the help screen, a
# resize that centres the game anew, one below 80 x 21 and back, Ctrl-Z and
# fg, and that Ctrl-C gives the shell a usable terminal.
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
mode=""

fail() {
    echo "FAIL ($mode): $*"
    failures=$((failures + 1))
}

raw_screen() {
    tm capture-pane -t game -p "$@"
}

# Where the game stands in the pane now: centred.
left=0
top=0
locate() {
    local size
    size=$(tm display -p -t game '#{pane_width} #{pane_height}')
    left=$(( (${size% *} - 80) / 2 ))
    top=$(( (${size#* } - 21) / 2 ))
}

# The game's 21 rows as text, the margins cut away.
screen() {
    raw_screen | sed -n "$((top + 1)),$((top + 21))p" | cut -c "$((left + 1))-" | sed 's/ *$//'
}

row() { # 1-based row of the game as text
    screen | sed -n "$1p"
}

cursor() { # the cursor in the game's cells
    local at
    at=$(tm display -p -t game '#{cursor_x},#{cursor_y}')
    echo "$(( ${at%,*} - left )),$(( ${at#*,} - top ))"
}

# Polls a view of the screen until a line matches the extended regular expression.
wait_in() { # view, pattern, what
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        "$1" | grep -qE -- "$2" && return 0
        sleep 0.05
    done
    fail "timed out waiting for $3"
    echo "--- screen:"
    raw_screen
    return 1
}
wait_for() { wait_in screen "$@"; }
wait_raw() { wait_in raw_screen "$@"; }

wait_gone() { # pattern, what
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        raw_screen | grep -qE -- "$1" || return 0
        sleep 0.05
    done
    fail "timed out waiting for $2 to go"
    return 1
}

keys() {
    tm send-keys -t game -l "$1"
}

# An xterm SGR mouse report: button, 1-based column and row of the game, M
# press / m release; sent at the pane's cell where the game shows that one.
mouse() {
    local report
    report=$(printf '\033[<%s;%s;%s%s' "$1" "$(($2 + left))" "$(($3 + top))" "$4")
    tm send-keys -t game -H $(printf '%s' "$report" | od -An -tx1)
}

# One colour mode: the environment the game is started with, the pane's size,
# then the SGR parameters tmux reports for black, the grey background, light
# grey, brown, grey and blue text, and the game's black background (with 16
# and 8 colours: on codes that read on any palette, the bar magenta).
modes=(
    "24-bit|COLORTERM=truecolor TERM=xterm-256color|100 30|38;5;16|48;5;244|38;2;192;192;192|38;2;158;127;95|38;5;244|38;2;79;129;189|48;5;16"
    "256|COLORTERM= TERM=xterm-256color|81 24|38;5;16|48;5;244|38;5;250|38;5;137|38;5;244|38;5;67|48;5;16"
    "16|COLORTERM= TERM=xterm-16color|90 25|30|45|97|33|37|36|40"
    # xterm's entry has 8 colours: light grey is bold white (as tmux writes it).
    $'8|COLORTERM= TERM=xterm|90 25|30|45|1m\e\\[37|33|37|36|40'
)

play_mode() {
    local environment size black bar light brown grey blue background
    IFS='|' read -r mode environment size black bar light brown grey blue background <<< "$1"
    tm new-session -d -x "${size% *}" -y "${size#* }" -s game "env PS1='READY\$ ' bash --norc --noprofile" || exit 1
    locate
    wait_raw '^READY\$' "the shell prompt" || return 1
    keys "cd '$work' && printf '\\033]2;before\\007' && env $environment '$game1'"
    tm send-keys -t game Enter

    # --- the start screen, centred, text and colours --------------------------
    wait_for 'Use help for info\.' "the first screen" || return 1
    if ! diff -u - <(screen) > diff.txt <<'EOF'; then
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
    if [ "$top" -gt 0 ] && [ -n "$(raw_screen | sed -n "1,${top}p" | tr -d ' \n')" ]; then
        fail "something is drawn above the game"
    fi
    [ "$(cursor)" = "4,15" ] || fail "cursor not after the prompt: $(cursor)"
    [ "$(tm display -p -t game '#{pane_title}')" = "Skarnwick 1: Duskmere - 1.0" ] || fail "window title not set"
    local coloured
    coloured=$(raw_screen -e)
    expect_colour() { # game row, text in escape form, what
        printf '%s\n' "$coloured" | sed -n "$(($1 + top))p" | grep -qF -- "$2" || fail "$3 (row $1)"
    }
    # Text in a foreground colour; spaces before it show in any, and
    # background changes may come between.
    expect_text_in() { # game row, SGR parameters, text, what
        local between=$'( |\e\[(48;[0-9;]*|4[0-9]|10[0-7])m)*'
        printf '%s\n' "$coloured" | sed -n "$(($1 + top))p" | grep -qE -- $'\e\['"$2m$between$3" ||
            fail "$4 (row $1)"
    }
    local margin=""
    [ "$left" -gt 0 ] && margin=$(printf '\e[%sm%*s' "$background" "$left" "")
    expect_colour 1 "$margin"$'\e['"$black"$'m\e['"$bar"'m New  Save' "menu bar black on grey, after a margin in the background"
    expect_text_in 1 "$light" 'N' "lit exit N light grey on the bar"
    expect_text_in 1 "$black" 'S  E' "the other exits black on the bar"
    expect_text_in 2 "$brown" 'Skarnwick 1' "message in brown"
    expect_text_in 5 "$light" 'Start' "node area name in light grey"
    expect_text_in 5 "$grey" 'Shed' "room name in grey"
    expect_text_in 9 "$blue" 'crowbar' "item name in blue"
    expect_text_in 9 "$grey" '\.' "the full stop after it in grey"

    # --- typing, its echo, Backspace and Enter ----------------------------------
    keys "get crowbarx"
    wait_for '^ -> get crowbarx$' "the typed line echoed"
    tm send-keys -t game BSpace
    wait_for '^ -> get crowbar$' "Backspace erasing the echo"
    [ "$(cursor)" = "15,15" ] || fail "cursor not after the typed line: $(cursor)"
    tm send-keys -t game Enter
    wait_for '^ Took crowbar\.$' "the reply to get crowbar"
    [ "$(row 19)" = " Strong crowbar" ] || fail "inventory shows: $(row 19)"

    # --- the menu bar: a left click on N moves, a right click does nothing -----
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
    [ "$(row 17)" = " To quit, press Ctrl-C or close the terminal; anything unsaved is lost." ] ||
        fail "help screen row 16: $(row 17)"
    [ "$(row 18)" = " Started from a shell, Ctrl-Z suspends the game and fg returns to it." ] ||
        fail "help screen row 17: $(row 18)"
    keys "x"
    wait_for '^ Continue your quest\.$' "the return from help"

    # --- a larger pane centres the game anew; too small shows the note ---------
    tm resize-window -t game -x 120 -y 36
    locate
    wait_for '^ New  Save  Resume' "the game centred in a 120 x 36 pane"
    [ "$(row 2)" = " Continue your quest." ] || fail "after growing the message is: $(row 2)"
    [ "$(row 16)" = " ->" ] || fail "after growing the prompt row is: $(row 16)"
    [ "$(cursor)" = "4,15" ] || fail "after growing the cursor is at $(cursor)"
    tm resize-window -t game -x 60 -y 15
    wait_raw 'Please enlarge the terminal to 80 x 21\.' "the note in a small terminal"
    raw_screen | grep -qF 'New  Save' && fail "the game is still drawn in a small terminal"
    tm resize-window -t game -x "${size% *}" -y "${size#* }"
    locate
    wait_for '^ New  Save  Resume' "the game back at ${size/ / x }"
    wait_gone 'Please enlarge' "the note"
    [ "$(row 2)" = " Continue your quest." ] || fail "after the resize the message is: $(row 2)"
    [ "$(row 16)" = " ->" ] || fail "after the resize the prompt row is: $(row 16)"
    mouse 0 25 1 M
    mouse 0 25 1 m
    wait_for '^ Moved south\.$' "a click on S after the resizes"

    # --- Ctrl-Z suspends with the terminal given back; fg redraws the game ----
    tm send-keys -t game C-z
    wait_raw 'Stopped' "the shell reporting the stopped game"
    wait_raw '^READY\$ ?$' "the shell prompt while the game is suspended"
    keys "stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo)' | paste -sd, | sed 's/^/SUSPENDED:/'"
    tm send-keys -t game Enter
    wait_raw '^SUSPENDED:' "the terminal modes while suspended"
    [ "$(raw_screen | grep -E '^SUSPENDED:')" = "SUSPENDED:icanon,echo" ] || fail "suspended with the terminal left raw"
    keys "fg"
    tm send-keys -t game Enter
    wait_for '^ New  Save  Resume' "the game drawn again after fg"
    [ "$(row 2)" = " Moved south." ] || fail "after fg the message is: $(row 2)"
    [ "$(row 16)" = " ->" ] || fail "after fg the prompt row is: $(row 16)"
    keys "score"
    tm send-keys -t game Enter
    wait_for '^ Drop 5 more relics at the start\.$' "a command after fg"

    # --- Ctrl-C gives the shell a usable terminal back --------------------------
    tm send-keys -t game C-c
    wait_raw "^READY\\$ cd '" "the shell's screen back from the alternate screen"
    wait_raw '^READY\$$' "the shell prompt after Ctrl-C"
    [ "$(tm display -p -t game '#{pane_title}')" = "before" ] || fail "the terminal's title was not given back"
    keys "stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(isig|icanon|echo)' | paste -sd, | sed 's/^/MODES:/'"
    tm send-keys -t game Enter
    wait_raw '^MODES:' "the terminal modes"
    local modes_now
    modes_now=$(raw_screen | grep -E '^MODES:')
    [ "$modes_now" = "MODES:isig,icanon,echo" ] || fail "terminal left as $modes_now"
    keys "printf '%s\\n' PROMPT-\$((6*7))"
    tm send-keys -t game Enter
    wait_raw '^PROMPT-42$' "a command run by the shell afterwards"
}

# CI has no terminal of its own; tmux needs none.
runs=0
for entry in "${modes[@]}"; do
    # A server of its own for each mode: one just killed may still hold its
    # socket, and a new session there fails with "server exited unexpectedly".
    runs=$((runs + 1))
    socket="skarnwick-e2e-$$-$runs"
    play_mode "$entry"
    tm kill-server > /dev/null 2>&1
done

if [ "$failures" -eq 0 ]; then
    echo "terminal mode: all checks passed"
    exit 0
fi
exit 1
