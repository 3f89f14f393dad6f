# The Windows console back end under Wine, in a real terminal: tmux runs the
# .exe on Wine's terminal console (LANG=C.UTF-8), send-keys types and
# capture-pane reads the screen back. Each screen must show, cell for cell, the
# text the Linux program prints for the same keys, at 80 x 21 in the top-left
# corner, with the menu bar and colours; the title is the game's title.
# Wine's terminal console draws the console's 16 colours as the terminal's 16
# (it ignores the colour table) and passes no mouse events: the click rules
# are tested on the input records instead (windows_tests), whose back-end
# tests also run here, on the pane's console.
# Needs WINEPREFIX set up and a wineserver running (scripts/test-windows.sh).
# Usage: bash console.sh <windows build dir> <linux build dir>
set -u
windows=$(realpath "$1")
linux=$(realpath "$2")

help_lines="$(dirname "$(realpath "$0")")/help-lines.sed"
work=$(mktemp -d)
socket="skarnwick-wine-$$"
T() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'T kill-server 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The Linux program's screens for the same keys (the help screen with its lines
# about Windows), one file per screen.
expect_frames() { # game, keys as printf text
    rm -rf "$work/frames" && mkdir -p "$work/frames"
    printf "$2" | env -u TERM "$linux/skarnwick$1" | sed -f "$help_lines" > "$work/plain.txt"
    awk -v dir="$work/frames" '/^\f$/ { n++; next } { print > sprintf("%s/%03d", dir, n) }' "$work/plain.txt"
}

# The game in the pane, on the pane's terminal: --foreground keeps it in the
# terminal's foreground process group, where it may read the keys.
launch() { # game
    rm -rf "$work/run" "$work/status" && mkdir -p "$work/run"
    T kill-session -t game 2>/dev/null
    T new-session -d -s game -x 100 -y 30 -e LANG=C.UTF-8 \
        "cd '$work/run' && timeout --foreground 120 wine '$windows/skarnwick$1.exe'; echo \$? > '$work/status'; sleep 600"
}

pane() { T capture-pane -p -t game "$@"; }

# Waits until the top 21 rows show the screen, then checks that nothing lies
# outside 80 x 21. Keys are sent only once a screen is there and has settled:
# input waiting when a screen is drawn is dropped, as it should be.
wait_for() { # frame number, label
    local want="$work/frames/$(printf '%03d' "$1")"
    for _ in $(seq 1 150); do
        if pane | head -n 21 | cmp -s - "$want"; then
            pane | tail -n +22 | grep -q '[^ ]' && fail "$2: text below row 21"
            pane | awk 'length > 80 { found = 1 } END { exit !found }' && fail "$2: text beyond column 80"
            sleep 0.5
            return 0
        fi
        sleep 0.2
    done
    fail "$2: the screen did not appear; the pane shows:"
    pane | head -n 21 | diff "$want" - | head -n 30
    return 1
}

cursor_at() { # x, y, label
    local at
    at=$(T display -p -t game '#{cursor_x},#{cursor_y}')
    [ "$at" = "$1,$2" ] || fail "$3: cursor at $at, want $1,$2"
}

# Whether a row of the coloured capture holds this text right after these
# colour codes (as tmux writes them: one sequence per attribute).
coloured() { # row, codes and text, label
    pane -e | sed -n "$(($1 + 1))p" | grep -qF -- "$2" || fail "$3: row $1 lacks $(printf '%q' "$2")"
}

# --- Skarnwick 1: start, typing, a command, keys without a character, a
# digit, help, and Ctrl-C --------------------------------------------------
expect_frames 1 'get crowbar\nn\n2help\nx'
launch 1
if wait_for 0 "first screen"; then
    cursor_at 4 15 "first screen"
    title=$(T display -p -t game '#{pane_title}')
    [ "$title" = "Skarnwick 1: Duskmere - 1.0" ] || fail "title is '$title'"
    # Attribute 32 (black on colour 2) for the bar and 35 for the lit exit,
    # 1 for the message, 3 for the node's area name, 13 for a blue item.
    esc=$'\e'
    coloured 0 "${esc}[30m${esc}[42m New  Save  Resume |" "menu bar"
    coloured 0 "${esc}[36mN ${esc}[30m S" "lit exit N"
    coloured 1 "${esc}[34m${esc}[40m Skarnwick 1: Duskmere" "message"
    coloured 4 "${esc}[36m Start ${esc}[32mShed: N." "area name on its node"
    coloured 8 "${esc}[95mcrowbar${esc}[32m." "blue item"
    coloured 16 "${esc}[34m_____" "rule"

    T send-keys -t game 'get crowbar'
    for _ in $(seq 1 50); do
        [ "$(pane | sed -n 16p)" = " -> get crowbar" ] && break
        sleep 0.2
    done
    [ "$(pane | sed -n 16p)" = " -> get crowbar" ] || fail "typed keys not echoed: '$(pane | sed -n 16p)'"
    cursor_at 15 15 "after typing"
    T send-keys -t game Enter
    wait_for 1 "after get crowbar"

    # Arrows, a function key and Home come as keys without a character.
    T send-keys -t game Up Left F1 Home n Enter
    wait_for 2 "after keys without a character and n"
    T send-keys -t game 2
    wait_for 3 "after the digit 2"
    T send-keys -t game help Enter
    wait_for 4 "help screen"
    T send-keys -t game x
    wait_for 5 "back from help"

    T send-keys -t game C-c
    for _ in $(seq 1 50); do
        [ -s "$work/status" ] && break
        sleep 0.2
    done
    [ -s "$work/status" ] || fail "Ctrl-C did not end the program"
fi

# --- Skarnwick 2: its own first screen and title -----------------------------
expect_frames 2 ''
launch 2
if wait_for 0 "game 2 first screen"; then
    title=$(T display -p -t game '#{pane_title}')
    [ "$title" = "Skarnwick 2: Stonevein - 1.0" ] || fail "game 2 title is '$title'"
fi

# --- the back end's own tests, on the pane's console -------------------------
# Standard input stays the terminal, so the program has a console; its report
# goes to a file.
units="$windows/tests/windows_tests.exe"
if [ -f "$units" ]; then
    rm -f "$work/status"
    T kill-session -t game 2>/dev/null
    T new-session -d -s game -x 100 -y 30 -e LANG=C.UTF-8 \
        "timeout --foreground 120 wine '$units' --gtest_filter='WindowsConsoleTest.*' > '$work/units.txt' 2>&1; echo \$? > '$work/status'; sleep 600"
    for _ in $(seq 1 300); do
        [ -s "$work/status" ] && break
        sleep 0.2
    done
    if [ "$(cat "$work/status" 2>/dev/null)" != 0 ] || ! grep -q '^\[  PASSED  \]' "$work/units.txt" ||
        grep -q '^\[  SKIPPED \]' "$work/units.txt"; then
        fail "the console back end's tests on a console:"
        cat "$work/units.txt"
    fi
else
    fail "no $units"
fi

if [ "$failures" -eq 0 ]; then
    echo "Windows console under Wine: all checks passed"
    exit 0
fi
exit 1
