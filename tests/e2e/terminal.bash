# Shared by the scripts that play the real program in a terminal: a private
# tmux server whose one pane runs a shell, a scratch folder, failure counting,
# reading the screen back, sending keys and mouse reports, and checking that
# the shell got its terminal back. Sourced, not run on its own, with $tests
# set to the tests' source folder.

if ! command -v tmux > /dev/null; then
    echo "tmux is needed for this test"
    exit 1
fi

# The scratch folder and failure counting of the plain-mode scripts.
. "$tests/e2e/plain.bash"
socket="skarnwick-e2e-$$"
tm() {
    tmux -L "$socket" -f /dev/null "$@"
}
trap 'tm kill-server > /dev/null 2>&1; rm -rf "$work"' EXIT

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

# The pane's shell, with a prompt to wait for. CI has no terminal of its own;
# tmux needs none.
start_shell() {
    tm new-session -d -x 80 -y 24 -s game "env PS1='READY\$ ' bash --norc --noprofile" || return 1
    wait_for '^READY\$' "the shell prompt"
}

# After the game has ended, at the shell prompt: the main screen, mouse
# reporting off, and the line discipline as the shell had it (Ctrl-\ its quit
# key again).
expect_terminal_back() { # what
    local flags modes
    flags=$(tm display -p -t game '#{alternate_on},#{mouse_any_flag},#{mouse_button_flag},#{mouse_sgr_flag},#{cursor_flag}')
    [ "$flags" = "0,0,0,0,1" ] || fail "$1: alternate screen, mouse modes and cursor left as $flags"
    keys "clear; stty -a | grep -oE -- '(^| )-?(isig|icanon|echo)\\b|quit = [^;]*' | tr -d ' ' | paste -sd, | sed 's/^/MODES:/'"
    tm send-keys -t game Enter
    wait_for '^MODES:' "the terminal modes ($1)" || return 1
    modes=$(screen | grep -E '^MODES:')
    [ "$modes" = 'MODES:quit=^\,isig,icanon,echo' ] || fail "$1: terminal left as $modes"
}
