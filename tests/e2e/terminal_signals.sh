# The ways a player or the system ends Skarnwick 1 in a real terminal (tmux):
# Ctrl-C typed, and SIGTERM, SIGHUP, SIGQUIT and SIGUSR1 sent from outside.
# Each gives the shell its terminal back (main screen, mouse reporting off,
# modes, the title) and ends the game by that signal, so the shell sees
# 128 + its number. Ctrl-\ typed is an ignored key in the game; in plain and
# screen-reader mode it ends the game without a core file, even with core
# files allowed.
# Usage: bash terminal_signals.sh <skarnwick1> <skarnwick2> <tests-source-dir>
set -u
game1=$(realpath "$1")
tests=$(realpath "$3")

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

keys() {
    tm send-keys -t game -l "$1"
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

start_shell || exit 1
keys "ulimit -c unlimited 2> /dev/null; cd '$work'"
tm send-keys -t game Enter
runs=0

# Starts the game from the pane's shell, its process id in game.pid, and waits
# for its first screen.
start_game() { # environment, options, what
    runs=$((runs + 1))
    rm -f game.pid
    keys "clear; printf '\\033]2;before\\007'; $1 sh -c 'echo \$\$ > game.pid; exec \"\$0\" \"\$@\"' '$game1' $2"
    tm send-keys -t game Enter
    wait_for 'Use help for info\.' "the first screen ($3)"
}

# The shell prompt back, then the status the shell saw. (Asked as a command of
# its own: a shell drops the rest of a command line after an interrupt.)
expect_status() { # status, what
    wait_for '^READY\$ ?$' "the shell prompt after $2" || return 1
    keys "echo RUN$runs:\$?"
    tm send-keys -t game Enter
    wait_for "^RUN$runs:[0-9]+$" "the status after $2" || return 1
    local status
    status=$(screen | sed -n "s/^RUN$runs:\\([0-9]*\\)$/\\1/p")
    [ "$status" = "$1" ] || fail "$2: exit status $status, want $1"
    [ "$(tm display -p -t game '#{pane_title}')" = "before" ] || fail "$2: the terminal's title was not given back"
    expect_terminal_back "$2"
    compgen -G "core*" > /dev/null && fail "$2: a core file was left" && rm -f core*
}

# --- Ctrl-\ in the game is a key like any other ------------------------------
start_game "" "" "Ctrl-\\" || exit 1
tm send-keys -t game 'C-\'
keys "score"
tm send-keys -t game Enter
wait_for '^ Drop 5 more relics at the start\.$' "a command after Ctrl-\\"
screen | grep -qx ' ->' || fail "after Ctrl-\\ the prompt is not empty"

# --- each way to end it: what is sent, and the status the shell sees ----------
# (Ctrl-C ends the game left running above.)
while read -r what how status; do
    [ "$what" = "Ctrl-C" ] || start_game "" "" "$what" || continue
    case "$how" in
    key) tm send-keys -t game C-c ;;
    *) kill -s "$how" "$(cat game.pid)" ;;
    esac
    expect_status "$status" "$what"
done <<'EOF'
Ctrl-C   key  130
SIGTERM  TERM 143
SIGHUP   HUP  129
SIGQUIT  QUIT 131
SIGUSR1  USR1 138
EOF

# --- the modes that leave the terminal's line discipline alone: Ctrl-\ ends
# the game there, with no core file ------------------------------------------
while read -r what environment options; do
    start_game "$environment" "$options" "$what" || continue
    tm send-keys -t game 'C-\'
    expect_status 131 "Ctrl-\\ in $what"
done <<'EOF'
plain-mode     TERM=dumb
plain-option   COLORTERM=  --plain
screen-reader  COLORTERM=  --screen-reader
EOF

if [ "$failures" -eq 0 ]; then
    echo "terminal signals: all checks passed"
    exit 0
fi
exit 1
