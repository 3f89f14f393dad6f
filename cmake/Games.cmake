# Finds the games: every folder of games/ holding a game.cmake, the one
# description of its game (docs/writing-a-game.md). Included by the top
# CMakeLists.txt before anything that builds, packs or tests a game. Sets:
#   SKARNWICK_GAMES            the games' folder names, sorted
#   GAME_<folder>_<FIELD>      each field of that folder's description
#   GAME_<folder>_FULL_TITLE   the title bar's words, "Skarnwick 1: Duskmere - 1.0"
#   GAME_<folder>_NAME         "Skarnwick 1: Duskmere", the title without the version
# and writes for each game the header GameInfo.h that its content includes,
# and games.txt, the list of games that the scripts and tests go over: a line
# per game, in the order above, of four fields separated by tabs: the program
# name, the folder, the save file name and the full title.

set(skarnwick_game_fields
    PROGRAM TITLE SUBTITLE VERSION TAGLINE SAVE_FILE SUMMARY WORLD START_ROOM ROOMS RELICS AREAS)

# Read in a function of its own so that one game's fields never leak into
# the next one's.
function(skarnwick_read_game folder)
    foreach(field ${skarnwick_game_fields})
        unset(GAME_${field})
    endforeach()
    include(${CMAKE_SOURCE_DIR}/games/${folder}/game.cmake)
    foreach(field ${skarnwick_game_fields})
        if("${GAME_${field}}" STREQUAL "")
            message(FATAL_ERROR "games/${folder}/game.cmake sets no GAME_${field}")
        endif()
        set(GAME_${folder}_${field} "${GAME_${field}}" PARENT_SCOPE)
    endforeach()
    if(NOT GAME_PROGRAM MATCHES "^[a-z][a-z0-9-]*$")
        message(FATAL_ERROR "games/${folder}/game.cmake: GAME_PROGRAM '${GAME_PROGRAM}' must be lower-case letters, digits and '-'")
    endif()
    if("${GAME_TITLE}${GAME_SUBTITLE}${GAME_VERSION}${GAME_SAVE_FILE}" MATCHES "\t")
        message(FATAL_ERROR "games/${folder}/game.cmake: no tab in the title, subtitle, version or save file name")
    endif()
    if(GAME_TITLE MATCHES ":" OR GAME_SUBTITLE MATCHES ":| - ")
        message(FATAL_ERROR "games/${folder}/game.cmake: the screens cut the title at ':' and ' - ', so neither may be in GAME_TITLE or GAME_SUBTITLE")
    endif()
    set(GAME_${folder}_NAME "${GAME_TITLE}: ${GAME_SUBTITLE}" PARENT_SCOPE)
    set(GAME_${folder}_FULL_TITLE "${GAME_TITLE}: ${GAME_SUBTITLE} - ${GAME_VERSION}" PARENT_SCOPE)
endfunction()

# A C++ string literal of `text`.
function(skarnwick_cxx_string text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Written only when it changes, so that configuring again rebuilds nothing.
function(skarnwick_write_if_changed path text)
    if(EXISTS ${path})
        file(READ ${path} old)
        if(old STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE ${path} "${text}")
endfunction()

file(GLOB skarnwick_descriptions CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/games/*/game.cmake)
set(SKARNWICK_GAMES "")
set(skarnwick_programs "")
set(skarnwick_list "")
foreach(description ${skarnwick_descriptions})
    get_filename_component(folder ${description} DIRECTORY)
    get_filename_component(folder ${folder} NAME)
    skarnwick_read_game(${folder})
    if(GAME_${folder}_PROGRAM IN_LIST skarnwick_programs)
        message(FATAL_ERROR "games/${folder}: another game is already called ${GAME_${folder}_PROGRAM}")
    endif()
    list(APPEND SKARNWICK_GAMES ${folder})
    list(APPEND skarnwick_programs ${GAME_${folder}_PROGRAM})
    string(APPEND skarnwick_list "${GAME_${folder}_PROGRAM}\t${folder}\t${GAME_${folder}_SAVE_FILE}\t${GAME_${folder}_FULL_TITLE}\n")

    set(info "// Made by the build from games/${folder}/game.cmake: edit that file.\n")
    string(APPEND info "#pragma once\n\nnamespace game_info {\n")
    foreach(pair PROGRAM:Program TITLE:Title SUBTITLE:Subtitle VERSION:Version TAGLINE:Tagline
                 SAVE_FILE:Save_File FULL_TITLE:Full_Title)
        string(REPLACE ":" ";" pair ${pair})
        list(GET pair 0 field)
        list(GET pair 1 name)
        skarnwick_cxx_string("${GAME_${folder}_${field}}" literal)
        string(APPEND info "constexpr const char* ${name} = ${literal};\n")
    endforeach()
    if(NOT GAME_${folder}_ROOMS MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "games/${folder}/game.cmake: GAME_ROOMS must be the number of rooms, not \"${GAME_${folder}_ROOMS}\"")
    endif()
    # The room count is said once, here; GameConfig.h takes it from this header.
    string(APPEND info "constexpr unsigned Rooms = ${GAME_${folder}_ROOMS};\n")
    string(APPEND info "} // namespace game_info\n")
    skarnwick_write_if_changed(${CMAKE_BINARY_DIR}/games/${folder}/GameInfo.h "${info}")
endforeach()
if(NOT SKARNWICK_GAMES)
    message(FATAL_ERROR "no game found: each game is a folder games/<name> holding game.cmake")
endif()
skarnwick_write_if_changed(${CMAKE_BINARY_DIR}/games.txt "${skarnwick_list}")

# The games played by the tests are those with a winning route,
# tests/routes/<folder>.txt. Each has a test number, its place in this list
# from 1, as GAME_<folder>_NUMBER: the tests, soak runs, fuzz corpora and
# benchmarks of a game are named by it.
set(SKARNWICK_TESTED_GAMES "")
foreach(folder ${SKARNWICK_GAMES})
    if(EXISTS ${CMAKE_SOURCE_DIR}/tests/routes/${folder}.txt)
        list(APPEND SKARNWICK_TESTED_GAMES ${folder})
        list(LENGTH SKARNWICK_TESTED_GAMES GAME_${folder}_NUMBER)
    endif()
endforeach()
