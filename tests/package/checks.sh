# Checks of an installed Skarnwick: the files of an install tree (manual
# pages, menu entries, icons, the programs themselves), the Debian package
# with its metadata, and the package once installed on this machine.
# Sourced by scripts/test-package.sh. Every check prints one "ok:" or "FAIL:"
# line, with what went wrong below it; package_summary prints the totals.
#
# What the manual pages and menu entries say of each game is compared with
# what the installed program itself shows, played through its plain mode.
# The games checked are the array programs, which the script sourcing this
# file sets from its build's list (games_from below).

package_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LC_ALL=C
passed=0
failed=0
scratch=$(mktemp -d)

check() { # name, command...: runs the command and counts its outcome
    local name=$1
    shift
    if "$@" > "$scratch/why" 2>&1; then
        echo "ok: $name"
        passed=$((passed + 1))
    else
        echo "FAIL: $name"
        sed 's/^/    /' "$scratch/why"
        failed=$((failed + 1))
    fi
}

package_summary() {
    echo "${summary_label:-package}: $passed passed, $failed failed"
    rm -rf "$scratch"
    [ "$failed" -eq 0 ]
}

. "$package_tests/../../scripts/games.sh"

games_from() { # build folder: sets programs to its games
    mapfile -t programs < <(game_programs "$1")
    [ "${#programs[@]}" -gt 0 ]
}

expected_files() { # prefix: the expected files under it, sorted
    local line program
    grep -v '^#' "$package_tests/expected-files.txt" | while IFS= read -r line; do
        if [[ "$line" == *@PROGRAM@* ]]; then
            for program in "${programs[@]}"; do echo "$1${line//@PROGRAM@/$program}"; done
        else
            echo "$1$line"
        fi
    done | sort
}

other_games() { # program: every other game's program, one a line
    local program
    for program in "${programs[@]}"; do
        [ "$program" = "$1" ] || echo "$program"
    done
}

# --- the program in plain mode ------------------------------------------------

play() { # binary, keys, transcript: one game in an empty folder
    local bin=$1 keys=$2 out=$3
    rm -rf "$scratch/cwd" && mkdir "$scratch/cwd"
    (cd "$scratch/cwd" && printf '%b' "$keys" | env -u TERM "$bin" > "$out" 2> "$out.err")
}

frame() { # transcript, number from 0: that screen's 21 lines
    awk -v want="$2" '/^\f$/ { n++; next } n == want' "$1"
}

reply() { # transcript, frame number: the first message row of that screen
    frame "$1" "$2" | sed -n 2p
}

# What the game shows of itself, learnt once per binary.
learn_game() { # binary; sets title, start_room, tagline, save_file
    local t="$scratch/learn"
    play "$1" 'help\n\nsave\n' "$t"
    # " Skarnwick 1: Duskmere - 1.0. Use help for info."
    title=$(reply "$t" 0 | sed -n 's/^ \(.*\) - [^ ]*\. Use help for info\.$/\1/p')
    start_room=$(frame "$t" 0 | sed -n 's/^ Start \([A-Za-z]*\):.*/\1/p')
    tagline=$(frame "$t" 1 | sed -n '3s/^ //p')
    save_file=$(ls "$scratch/cwd")
    [ -n "$title" ] && [ -n "$start_room" ] && [ -n "$tagline" ] && [ -n "$save_file" ]
}

plays_piped() { # binary, keys, expected replies (one per key line, after the first screen)...
    local bin=$1 keys=$2
    shift 2
    local t="$scratch/short"
    play "$bin" "$keys" "$t" || { echo "exit status $? from $bin"; return 1; }
    if [ -s "$t.err" ]; then echo "standard error:"; cat "$t.err"; return 1; fi
    if grep -q $'\e' "$t"; then echo "escape bytes in plain output"; return 1; fi
    local frames lines
    frames=$(grep -c $'^\f$' "$t")
    lines=$(grep -c '' "$t")
    if [ "$frames" -ne $(($# + 1)) ] || [ "$lines" -ne $((frames * 22)) ]; then
        echo "$frames screens in $lines lines, want $(($# + 1)) screens of 21 lines and a form feed"
        return 1
    fi
    local n=1 want
    for want in "$@"; do
        [ "$(reply "$t" $n)" = " $want" ] || { echo "reply $n: '$(reply "$t" $n)', want ' $want'"; return 1; }
        n=$((n + 1))
    done
}

# --- an install tree ----------------------------------------------------------

holds_exactly_the_files() { # root folder, prefix within it (such as usr/local/)
    diff -u <(expected_files "$2") <(cd "$1" && find . -type f -o -type l | sed 's|^\./||' | sort)
}

modes_are_right() { # prefix folder
    local f mode want ok=0
    while read -r f; do
        [ -e "$1/$f" ] || { echo "$f is missing"; ok=1; continue; }
        mode=$(stat -c %a "$1/$f")
        case $f in games/*) want=755 ;; *) want=644 ;; esac
        [ "$mode" = "$want" ] || { echo "$f has mode $mode, want $want"; ok=1; }
    done < <(expected_files "")
    return $ok
}

manual_renders_cleanly() { # manual page
    local out
    out=$(zcat "$1" | groff -ww -z -man 2>&1) || { echo "groff failed"; return 1; }
    [ -z "$out" ] || { echo "groff -ww:"; echo "$out"; return 1; }
    out=$(mandoc -T lint "$1" 2>&1) || { echo "mandoc -T lint:"; echo "$out"; return 1; }
    [ -z "$out" ] || { echo "mandoc -T lint:"; echo "$out"; return 1; }
    out=$(MANWIDTH=80 man --warnings=w -P cat -l "$1" 2>&1 > /dev/null)
    [ -z "$out" ] || { echo "man -l:"; echo "$out"; return 1; }
}

manual_tells_the_game() { # manual page, program; after learn_game
    local page=$1 game=$2 text
    text=$(MANWIDTH=80 man -P cat -l "$page" 2> /dev/null | col -b)
    local section
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'HOW TO PLAY' 'PLAIN MODE' 'SCREEN-READER MODE' \
        ENVIRONMENT FILES 'EXIT STATUS' COPYRIGHT 'SEE ALSO'; do
        grep -qx "$section" <<< "$text" || { echo "no section $section"; return 1; }
    done
    local want others
    mapfile -t others < <(other_games "$game")
    for want in "$game - $title, a text adventure" "${others[@]/%/(6)}" "$save_file" "the $start_room," \
        "8 north" "printf 'score\\n' | $game" "$game --data-saves" \
        "--save-dir dir" "--screen-reader" "XDG_DATA_HOME"; do
        grep -qF -- "$want" <<< "$text" || { echo "the page does not say: $want"; return 1; }
    done
}

manual_areas_are_the_games() { # manual page, binary
    # The source line after "The areas of this game are", in bold words.
    local words
    words=$(zcat "$1" | sed -n '/^The areas of this game are$/{n;p;}' |
        sed 's/\\f[BR]//g; s/ and /, /; s/\.$//; s/, /\n/g')
    [ -n "$words" ] || { echo "no area list in the page"; return 1; }
    local count
    count=$(grep -c '' <<< "$words")
    grep -q "in $count areas\.$" <<< "$(zcat "$1")" || { echo "the page's area count is not $count"; return 1; }
    local keys="" replies=() w
    for w in $words; do
        keys+="$w\\n"
        if [ "$w" = start ]; then replies+=("You're already at the start.")
        else replies+=("You haven't unlocked the $w yet."); fi
    done
    plays_piped "$2" "$keys" "${replies[@]}"
}

desktop_value() { # file, key
    sed -n "s/^$2=//p" "$1"
}

menu_entry_is_right() { # prefix folder, program; after learn_game
    local entry="$1/share/applications/$2.desktop" game=$2
    local out
    out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; return 1; }
    [ -z "$out" ] || { echo "desktop-file-validate: $out"; return 1; }
    local key want
    while IFS='|' read -r key want; do
        [ "$(desktop_value "$entry" "$key")" = "$want" ] ||
            { echo "$key is '$(desktop_value "$entry" "$key")', want '$want'"; return 1; }
    done <<EOF
Type|Application
Name|$title
Comment|$tagline
Exec|$game --data-saves
TryExec|$game
Icon|$game
Terminal|true
Categories|Game;AdventureGame;
EOF
    [ -x "$1/games/$game" ] || { echo "Exec names $game, which is not installed"; return 1; }
}

menu_entry_saves_in_the_data_folder() { # prefix folder, program; after learn_game
    # The entry's command line, started as a menu does (in the home folder),
    # with the installed program: it saves in ~/.local/share/skarnwick, or in
    # $XDG_DATA_HOME/skarnwick when that is set, and never in the home folder.
    local exec home="$scratch/home" data
    exec=$(desktop_value "$1/share/applications/$2.desktop" Exec)
    local -a command
    read -r -a command <<< "$exec"
    command[0]="$1/games/${command[0]}"
    for data in "" "$scratch/xdg"; do
        rm -rf "$home" "$scratch/xdg" && mkdir "$home"
        (cd "$home" && printf 'save\n' | env -u TERM HOME="$home" XDG_DATA_HOME="$data" \
            "${command[@]}" > "$scratch/menu.txt" 2>&1) || { echo "'$exec' failed:"; cat "$scratch/menu.txt"; return 1; }
        local want="${data:-$home/.local/share}/skarnwick/$save_file"
        [ -f "$want" ] || { echo "'$exec' with XDG_DATA_HOME='$data' did not save $want"; return 1; }
        [ -z "$(ls -A "$home" | grep -vx .local)" ] || { echo "'$exec' left in the home folder: $(ls -A "$home")"; return 1; }
    done
}

png_header() { # file: "width height depth colour-type" from the IHDR chunk
    local b
    read -r -a b < <(od -An -tu1 -N26 "$1" | tr -s ' \n' ' ')
    local signature="${b[*]:0:8}" chunk="${b[*]:12:4}"
    [ "$signature" = "137 80 78 71 13 10 26 10" ] && [ "$chunk" = "73 72 68 82" ] || return 1
    echo $(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19])) \
        $(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23])) "${b[24]}" "${b[25]}"
}

# A game's picture, to tell a game drawn with its own from a copy of another.
picture_of() { # program
    echo "$root/games/$(game_field "$build" "$1" folder)/Icon.cpp"
}

icons_are_right() { # prefix folder, program
    local size icon header other
    for size in 16 32 48; do
        icon="$1/share/icons/hicolor/${size}x${size}/apps/$2.png"
        header=$(png_header "$icon") || { echo "$icon is not a PNG"; return 1; }
        # 8 bits per channel, colour type 6: RGBA, the icons' 32-bit colour.
        [ "$header" = "$size $size 8 6" ] ||
            { echo "$icon: width height depth colour type '$header', want '$size $size 8 6'"; return 1; }
        # Games drawn with pictures of their own have icons of their own.
        while read -r other; do
            cmp -s "$(picture_of "$2")" "$(picture_of "$other")" && continue
            if cmp -s "$icon" "$1/share/icons/hicolor/${size}x${size}/apps/$other.png"; then
                echo "$2 and $other have the same $size px icon"
                return 1
            fi
        done < <(other_games "$2")
    done
}

metainfo_is_right() { # prefix folder, program; after learn_game
    local file="$1/share/metainfo/$2.metainfo.xml" out
    out=$(appstreamcli validate --no-net --pedantic "$file" 2>&1) || { echo "$out"; return 1; }
    out=$(grep -v '^[^ ]* Validation was successful\.$' <<< "$out" | grep -v '^$')
    [ -z "$out" ] || { echo "appstreamcli validate: $out"; return 1; }
    local want
    for want in "<name>$title</name>" "<summary>${tagline%.}</summary>" \
        "<launchable type=\"desktop-id\">$2.desktop</launchable>" "<binary>$2</binary>"; do
        grep -qF -- "$want" "$file" || { echo "the metainfo does not say: $want"; return 1; }
    done
    [ -f "$1/share/applications/$2.desktop" ] || { echo "it launches $2.desktop, which is not installed"; return 1; }
}

check_tree() { # label, prefix folder: every installed file of every game
    local label=$1 prefix=$2 game
    check "$label: files have their modes" modes_are_right "$prefix"
    for game in "${programs[@]}"; do
        local bin="$prefix/games/$game" page="$prefix/share/man/man6/$game.6.gz"
        check "$label: $game plays a piped game" plays_piped "$bin" 'score\n' \
            'Drop 5 more relics at the start.'
        check "$label: $game shows its title, tagline and save file" learn_game "$bin"
        check "$label: $game manual renders without warnings" manual_renders_cleanly "$page"
        check "$label: $game manual tells this game" manual_tells_the_game "$page" "$game"
        check "$label: $game manual lists the game's areas" manual_areas_are_the_games "$page" "$bin"
        check "$label: $game menu entry" menu_entry_is_right "$prefix" "$game"
        check "$label: $game menu entry saves in the data folder" menu_entry_saves_in_the_data_folder "$prefix" "$game"
        check "$label: $game metainfo" metainfo_is_right "$prefix" "$game"
        check "$label: $game icons" icons_are_right "$prefix" "$game"
    done
}

# --- the Debian package -------------------------------------------------------

field_is() { # deb, field, value
    local got
    got=$(dpkg-deb -f "$1" "$2")
    [ "$got" = "$3" ] || { echo "$2 is '$got', want '$3'"; return 1; }
}

metadata_is_right() { # deb, version
    field_is "$1" Package skarnwick && field_is "$1" Version "$2" &&
        field_is "$1" Architecture "$(dpkg --print-architecture)" &&
        field_is "$1" Section games || return 1
    grep -Eqx '[^<>]+ <[^<>@ ]+@[^<>@ ]+>' <<< "$(dpkg-deb -f "$1" Maintainer)" ||
        { echo "Maintainer is not 'Name <address>'"; return 1; }
    [ -n "$(dpkg-deb -f "$1" Installed-Size)" ] || { echo "no Installed-Size"; return 1; }
    local description synopsis
    description=$(dpkg-deb -f "$1" Description)
    synopsis=$(head -n 1 <<< "$description")
    [ -n "$synopsis" ] && [ ${#synopsis} -le 80 ] || { echo "synopsis '$synopsis'"; return 1; }
    [ "$(grep -c '' <<< "$description")" -gt 1 ] || { echo "no long description"; return 1; }
}

depends_on_the_programs_libraries() { # deb, folder with the built programs
    # Each library the programs load, traced to the package that ships it,
    # must be a versioned dependency: dpkg-shlibdeps found them.
    local depends multiarch lib pkg ok=0
    depends=$(dpkg-deb -f "$1" Depends)
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    for lib in $(readelf -d "${programs[@]/#/$2/}" |
        sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u); do
        pkg=$(dpkg -S "*/$multiarch/$lib" | head -n 1 | cut -d: -f1)
        [ -n "$pkg" ] || { echo "no package ships $lib"; ok=1; continue; }
        grep -qF "|$pkg (>= " <<< "|${depends//, /|}" ||
            { echo "$lib comes from $pkg, which Depends ('$depends') does not name with a version"; ok=1; }
    done
    return $ok
}

contents_are_right() { # deb
    local listing
    listing=$(dpkg-deb -c "$1")
    diff -u <(expected_files ./usr/) <(grep '^-' <<< "$listing" | awk '{ print $6 }' | sort) || return 1
    if grep -v ' root/root ' <<< "$listing"; then echo "entries not owned by root"; return 1; fi
    if awk '{ print $6 }' <<< "$listing" | grep -v '^\./usr/'; then echo "entries outside /usr"; return 1; fi
}

lintian_is_silent() { # deb
    # Every tag counts, pedantic and informational ones too, except a
    # "misspelled" word in a program that no text of ours holds: four letters
    # that happen to lie in the machine code, which change with every build.
    local out line word kept=""
    out=$(lintian --pedantic --display-info --display-experimental --tag-display-limit 0 "$1" 2>&1 |
        grep -v '^running with root privileges is not recommended!$')
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        if [[ "$line" =~ ^I:\ [a-z0-9-]+:\ spelling-error-in-binary\ ([^ ]+)\  ]]; then
            word=${BASH_REMATCH[1]}
            grep -rqiw -- "$word" "$root/Source" "$root/games" "$root/packaging" || continue
        fi
        kept+="$line"$'\n'
    done <<< "$out"
    [ -z "$kept" ] || { printf '%s' "$kept"; return 1; }
}

licence_is_shipped() { # unpacked package root
    local doc="$1/usr/share/doc/skarnwick"
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" &&
        grep -qx 'Copyright: 2026 The Skarnwick authors' "$doc/copyright" &&
        grep -qx 'License: Expat' "$doc/copyright" || { echo "copyright file:"; cat "$doc/copyright"; return 1; }
    zcat "$doc/changelog.gz" | head -n 1 | grep -q "^skarnwick ($version) " ||
        { echo "changelog does not start with this version"; return 1; }
}

check_deb() { # deb, version, folder with the built programs
    check "deb: lintian reports nothing" lintian_is_silent "$1"
    check "deb: metadata" metadata_is_right "$1" "$2"
    check "deb: depends on the programs' libraries" depends_on_the_programs_libraries "$1" "$3"
    check "deb: contents" contents_are_right "$1"
    rm -rf "$scratch/deb" && mkdir "$scratch/deb"
    check "deb: unpacks" dpkg-deb -x "$1" "$scratch/deb"
    check "deb: unpacked tree holds exactly the files" holds_exactly_the_files "$scratch/deb" usr/
    check "deb: licence and changelog" licence_is_shipped "$scratch/deb"
    check_tree deb "$scratch/deb/usr"
}

# --- the package installed on this machine ----------------------------------

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

installed_version_is() { # version
    local status
    status=$(dpkg-query -W -f '${Status} ${Version}' skarnwick 2>&1)
    [ "$status" = "install ok installed $1" ] || { echo "$status"; return 1; }
}

# Debian's games live in /usr/games, which is on the path of ordinary users
# (root's path leaves it out).
user_path() {
    sed -n 's/^ENV_PATH[[:space:]]*PATH=//p' /etc/login.defs
}

found_on_path() { # game
    local found
    found=$(PATH=$(user_path) command -v "$1")
    [ "$found" = "/usr/games/$1" ] || { echo "$1 is '$found' on a user's path '$(user_path)'"; return 1; }
}

man_finds() { # game
    [ "$(man -w "$1")" = "/usr/share/man/man6/$1.6.gz" ] || { echo "man -w $1: $(man -w "$1" 2>&1)"; return 1; }
    grep -q "^ *$1 - Skarnwick" <<< "$(MANWIDTH=80 man -P cat "$1" 2> /dev/null | col -b)" ||
        { echo "man $1 shows no NAME line"; return 1; }
}

manuals_excluded_by_dpkg() { # some minimal images keep dpkg from unpacking manual pages
    grep -qs '^path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg.d/*
}

removed_cleanly() {
    local f left=0
    grep -q '^install ok' <<< "$(dpkg-query -W -f '${Status}' skarnwick 2> /dev/null)" &&
        { echo "still installed"; return 1; }
    while read -r f; do
        [ -e "$f" ] && { echo "$f is still there"; left=1; }
    done < <(expected_files /usr/)
    return $left
}

check_installed() { # deb, version
    check "installed: dpkg -i" as_root dpkg -i "$1"
    check "installed: dpkg knows it" installed_version_is "$2"
    local game
    for game in "${programs[@]}"; do
        check "installed: $game is on the path" found_on_path "$game"
        # A first move of each known game, and the score in any.
        case $game in
        skarnwick1) check "installed: $game plays a piped game" plays_piped /usr/games/$game 'get\nscore\n' \
            'Took crowbar.' 'Drop 5 more relics at the start.' ;;
        skarnwick2) check "installed: $game plays a piped game" plays_piped /usr/games/$game 'e\nw\nscore\n' \
            'Moved east.' 'Moved west.' 'Drop 5 more relics at the start.' ;;
        *) check "installed: $game plays a piped game" plays_piped /usr/games/$game 'score\n' \
            'Drop 5 more relics at the start.' ;;
        esac
        check "installed: $game menu entry is valid" desktop-file-validate "/usr/share/applications/$game.desktop"
        if manuals_excluded_by_dpkg; then
            echo "skip: man $game (this machine's dpkg leaves manual pages out)"
        else
            check "installed: man $game" man_finds "$game"
        fi
    done
    check "installed: dpkg -r" as_root dpkg -r skarnwick
    check "installed: removed without a trace" removed_cleanly
}
