# Skarnwick 1 where the terminal has no alternate screen to leave the shell's
# screen alone: GNU screen with `altscreen off` (Debian's default) and tmux
# with `alternate-screen off`. The game is played a little, then Ctrl-C ends
# it: the screen must then be clean (no line of the game left, the shell's
# prompt at the top) and the shell sees the interrupt's status.
# Usage: bash terminal_no_alternate.sh <skarnwick1> <skarnwick2> <tests-source-dir>
set -u
game1=$(realpath "$1")
tests=$(realpath "$3")

for tool in tmux screen; do
    if ! command -v "$tool" > /dev/null; then
        echo "$tool is needed for this test"
        exit 1
    fi
done

# The scratch folder and failure counting of the plain-mode scripts.
. "$tests/e2e/plain.bash"
socket="skarnwick-e2e-$$"
session="skarnwick-e2e-$$"
tm() {
    tmux -L "$socket" -f "$work/tmux.conf" "$@"
}
sc() {
    screen -S "$session" "$@"
}
trap 'tm kill-server > /dev/null 2>&1; sc -X quit > /dev/null 2>&1; rm -rf "$work"' EXIT

# The screen of the multiplexer under test, as text.
tmux_screen() { tm capture-pane -t game -p; }
screen_screen() {
    rm -f "$work/hardcopy"
    sc -X hardcopy "$work/hardcopy" > /dev/null 2>&1
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        [ -s "$work/hardcopy" ] && break
        sleep 0.05
    done
    cat "$work/hardcopy" 2> /dev/null
}
tmux_keys() { tm send-keys -t game -l "$1"; }
screen_keys() { sc -X stuff "$1"; }
tmux_enter() { tm send-keys -t game Enter; }
screen_enter() { sc -X stuff $'\r'; }
tmux_interrupt() { tm send-keys -t game C-c; }
screen_interrupt() { sc -X stuff $'\003'; }

wait_for() { # multiplexer, pattern, what
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        "$1_screen" | grep -qE -- "$2" && return 0
        sleep 0.05
    done
    fail "$1: timed out waiting for $3"
    echo "--- screen:"
    "$1_screen"
    return 1
}

# Plays a little, ends the game with Ctrl-C and checks what is left.
play_and_interrupt() { # multiplexer
    local m=$1
    wait_for "$m" '^READY\$' "the shell prompt" || return 1
    "${m}_keys" "cd '$work'; clear; '$game1'"
    "${m}_enter"
    wait_for "$m" 'Use help for info\.' "the first screen" || return 1
    "${m}_keys" "get crowbar"
    "${m}_enter"
    wait_for "$m" '^ Took crowbar\.' "the reply to get crowbar" || return 1
    "${m}_interrupt"
    wait_for "$m" '^READY\$ ?$' "the shell prompt after Ctrl-C" || return 1
    local left
    left=$("${m}_screen" | grep -vE '^(READY\$ ?)?$')
    [ -z "$left" ] || fail "$m: the game's screen was left behind the prompt:"$'\n'"$left"
    # At the top: the shell itself may write a line feed after an interrupt.
    [ "$("${m}_screen" | grep -m1 -n . | cut -d: -f1)" -le 2 ] || fail "$m: the prompt is not at the top"
    "${m}_keys" "echo RUN:\$?"
    "${m}_enter"
    wait_for "$m" '^RUN:130$' "the status 130 after Ctrl-C"
}

# --- tmux, alternate-screen off --------------------------------------------
printf 'set -g alternate-screen off\n' > "$work/tmux.conf"
tm new-session -d -x 80 -y 24 -s game "env PS1='READY\$ ' TERM=tmux-256color bash --norc --noprofile" || exit 1
[ "$(tm show -gv alternate-screen)" = "off" ] || fail "tmux: alternate-screen is not off"
play_and_interrupt tmux
tm kill-server > /dev/null 2>&1

# --- GNU screen, altscreen off ----------------------------------------------
cat > "$work/screenrc" << 'EOF'
altscreen off
startup_message off
term screen
EOF
screen -dmS "$session" -c "$work/screenrc" env PS1='READY$ ' bash --norc --noprofile || exit 1
play_and_interrupt screen
sc -X quit > /dev/null 2>&1

if [ "$failures" -eq 0 ]; then
    echo "terminal without alternate screen: all checks passed"
    exit 0
fi
exit 1
