# Skarnwick 2 played from start to win through the real program in plain mode:
# keys piped in, screens read back as 21 text lines and a form feed line each.
# Also: end of input anywhere (mid-game, mid-line, on the help screen, on the
# ending screen) exits 0 with nothing on standard error.
# Usage: bash plain_game2.sh <skarnwick1> <skarnwick2> <tests-source-dir>
set -u
game2=$(realpath "$2")
tests=$(realpath "$3")
route="$tests/routes/game2.txt"

. "$tests/e2e/plain.bash"

# --- the whole game, with the help screen first -----------------------------
play_whole_game "$game2" "$route"
expect_frame frames/000 "first screen" <<'EOF'
 New  Save  Resume | N  S  E  W  NE  NW  SE  SW  U  D | Get  Drop | Score  Help
 Skarnwick 2: Stonevein - 1.0. Use help for info.
 Good luck on your quest! Unlocked fast-travel to the start.

 Start Crawl: E.
 You're at a dead-end of an unfinished tunnel with a low ceiling. A crawl leads
 east. This area is relatively hidden so it's safe to store relics here.








 ->
________________________________________________________________________________
 Weight 0/6              Relics 0/5               Start



EOF
expect_frame frames/001 "help screen" <<'EOF'

 Skarnwick 2: Stonevein - 1.0.
 Explore a subterranean region deep beneath the surface of the earth.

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
 Dropped amber, bag, boots, staff.

 Start Crawl: E.
 You're at a dead-end of an unfinished tunnel with a low ceiling. A crawl leads
 east. This area is relatively hidden so it's safe to store relics here.

 See blue amber, ethereal bag, demonhide boots, seeing eye, portal staff.







 ->
________________________________________________________________________________
 Weight 0/6              Relics 5/5               Archive   Lab       Ruins
                                                  Barracks  Mess      Sanctum
                                                  Core      Mine      Start
                                                  Dam       Quarry    Volcano
EOF
expect_frame "frames/$last" "successful ending" <<'EOF'

 You've solved the secrets of the Stonevein and found the relics.

 Other games in the Skarnwick series are available for your enjoyment.

 Well done. Successful ending!













 Press any key...

EOF

# --- end of input mid-game, mid-line, on the help screen and the ending -----
for input in 'e\nu\n' 'e\nu\nget le' 'e\nhelp\n'; do
    printf "$input" | "$game2" > short.txt 2> err.txt
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status when input ends after '$input'"
    [ -s err.txt ] && fail "standard error after '$input': $(head -c 300 err.txt)"
done
printf 'e\nu\n' | "$game2" > short.txt
[ "$(frame_count short.txt)" -eq 3 ] || fail "$(frame_count short.txt) frames for two commands, want 3"
printf 'e\nhelp\n' | "$game2" > short.txt
split_frames short.txt
[ "$(sed -n 2p frames/002)" = " Skarnwick 2: Stonevein - 1.0." ] || fail "input ended on the help screen, but it was not the last frame"
route_commands "$route" | "$game2" > short.txt 2> err.txt
status=$?
[ "$status" -eq 0 ] || fail "exit status $status when input ends on the ending screen"
[ -s err.txt ] && fail "standard error when input ends on the ending screen: $(head -c 300 err.txt)"
[ "$(tail -n 22 short.txt | sed -n 6p)" = " Well done. Successful ending!" ] || fail "input ended on the ending screen, but it was not the last frame"

if [ "$failures" -eq 0 ]; then
    echo "plain mode: all checks passed"
    exit 0
fi
exit 1
