# The list of games that a configured build writes, <build folder>/games.txt
# (cmake/Games.cmake): one line per game with its program name, its folder in
# games/, its save file name and its full title, separated by tabs. Sourced
# by the scripts and the tests that go over every game.

games_list() { # build folder: the list's path, or an error when not configured
    if [ ! -f "$1/games.txt" ]; then
        echo "no list of games in $1 (games.txt): configure that build first" >&2
        return 1
    fi
    echo "$1/games.txt"
}

game_programs() { # build folder: the program names, one a line
    local list
    list=$(games_list "$1") || return 1
    cut -f1 "$list"
}

game_field() { # build folder, program, field (folder, save or title): that field
    local list column
    list=$(games_list "$1") || return 1
    case $3 in folder) column=2 ;; save) column=3 ;; title) column=4 ;;
    *) echo "game_field: no field $3" >&2; return 1 ;; esac
    awk -F'\t' -v program="$2" -v column="$column" '$1 == program { print $column; found = 1 }
        END { exit !found }' "$list" || { echo "no game $2 in $list" >&2; return 1; }
}
