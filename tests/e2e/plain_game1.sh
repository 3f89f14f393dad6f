# Skarnwick 1 played from start to win through the real program in plain mode:
# keys piped in, screens read back as 21 text lines and a form feed line each.
# Also: end of input mid-game and on the help screen exits 0, and game 2 starts.
# Usage: bash plain_game1.sh <skarnwick1> <skarnwick2> <tests-source-dir>
set -u
game1=$(realpath "$1")
game2=$(realpath "$2")
tests=$(realpath "$3")
route="$tests/routes/game1.txt"

. "$tests/e2e/plain.bash"

# --- the whole game, with the help screen first -----------------------------
play_whole_game "$game1" "$route"
expect_frame frames/000 "first screen" <<'EOF'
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
expect_frame frames/001 "help screen" <<'EOF'

 Skarnwick 1: Duskmere - 1.0.
 Explore the countryside of an abandoned land lying in ruin.

 Drop relics at the start, score checks for win.

 Accepts single sentences or the classic verb + noun combo.
 Commands not requiring items can also be invoked by clicking the menu bar.
 Menu bar Get/Drop attempts all, silently skips current invalid items.

 To move, type abbreviated exit (e.g. N), click menu, or use digit on numpad.
 To fast-travel, type any unlocked area when at any area's fast node.

 Auto-saving isn't present so save regularly, silently overwrites.
 Save file names are unique per executable so they can share the same folder.

 To quit, press Ctrl-C or close the terminal; anything unsaved is lost.
 Started from a shell, Ctrl-Z suspends the game and fg returns to it.

 Press any key...

EOF
[ "$(sed -n 2p frames/002)" = " Continue your quest." ] || fail "help did not return with its reply"
last=$(printf '%03d' $((got - 1)))
before=$(printf '%03d' $((got - 2)))
expect_frame "frames/$before" "screen before the win" <<'EOF'
 New  Save  Resume | N  S  E  W  NE  NW  SE  SW  U  D | Get  Drop | Score  Help
 Dropped jade.

 Start Shed: N.
 You're inside a small tool shed made from corrugated tin. It has several
 spacious shelves and would make an excellent storage place for your relics.

 See warmth bracelet, jade scabbard, silver sickle, necrotic skull, sun sphere.







 ->
________________________________________________________________________________
 Weight 0/6              Relics 5/5               Cemetery  Garden    Peaks
                                                  Farm      Hamlet    Start
                                                  Forest    Hills     Tower
                                                  Fort      Inn
EOF
expect_frame "frames/$last" "successful ending" <<'EOF'

 You've solved the secrets of the Duskmere and found the relics.

 Other games in the Skarnwick series are available for your enjoyment.

 Well done. Successful ending!













 Press any key...

EOF

# --- end of input mid-game, mid-line and on the help screen -----------------
for input in 'get crowbar\nn\n' 'get crowbar\nge' 'n\nhelp\n'; do
    printf "$input" | "$game1" > short.txt 2> err.txt
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status when input ends after '$input'"
    [ -s err.txt ] && fail "standard error after '$input': $(head -c 300 err.txt)"
done
printf 'get crowbar\nn\n' | "$game1" > short.txt
[ "$(frame_count short.txt)" -eq 3 ] || fail "$(frame_count short.txt) frames for two commands, want 3"
printf 'n\nhelp\n' | "$game1" > short.txt
split_frames short.txt
[ "$(sed -n 2p frames/002)" = " Skarnwick 1: Duskmere - 1.0." ] || fail "input ended on the help screen, but it was not the last frame"

# --- a death ends on the failure screen --------------------------------------
printf 'get crowbar\nn\nw\nw\nuse crowbar grate\nd\nget clippers\nu\ne\ns\ns\ns\nnw\nget sprig\n\n' | "$game1" > death.txt
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after a death"
split_frames death.txt
last=$(printf '%03d' $(($(frame_count death.txt) - 1)))
expect_frame "frames/$last" "failure ending" <<'EOF'

 Approaching the mistletoe causes the slug to spit poisonous slime onto you.

 You've died. Failure ending!















 Press any key...

EOF

# --- game 2 runs on the same front end ---------------------------------------
printf '' | "$game2" > game2.txt
status=$?
[ "$status" -eq 0 ] || fail "game 2 exit status $status at once at end of input"
[ "$(sed -n 2p game2.txt)" = " Skarnwick 2: Stonevein - 1.0. Use help for info." ] || fail "game 2 first screen: $(sed -n 2p game2.txt)"

if [ "$failures" -eq 0 ]; then
    echo "plain mode: all checks passed"
    exit 0
fi
exit 1
