# Installing the games the way a Linux desktop expects them: a manual page in
# section 6, a menu entry and hicolor icons for each game, and the Debian
# package that CPack builds from all of it. Included from the top
# CMakeLists.txt once both games are defined; the programs' own install rules
# (bin) are made there, by add_game.
if(NOT (UNIX AND NOT APPLE))
    return()
endif()

include(GNUInstallDirs)

# The date printed at the foot of both manual pages: the day they last changed.
set(SKARNWICK_MANUAL_DATE 2026-12-23)
set(SKARNWICK_MAINTAINER "Skarnwick developers <skarnwick@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

find_program(SKARNWICK_GZIP gzip REQUIRED)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)

# One game's manual page, menu entry and icons. The texts repeat what the
# game's content says of itself; tests/package checks them against the
# running program.
function(package_game n)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TITLE;TAGLINE;WORLD;START;SAVE;OTHER" "AREAS")
    set(GAME skarnwick${n})
    string(TOUPPER ${GAME} GAME_UPPER)
    set(GAME_TITLE "${arg_TITLE}")
    set(GAME_TAGLINE "${arg_TAGLINE}")
    set(GAME_WORLD "${arg_WORLD}")
    set(GAME_START_ROOM "${arg_START}")
    set(SAVE_FILE "${arg_SAVE}")
    set(OTHER_GAME "${arg_OTHER}")
    set(MANUAL_DATE "${SKARNWICK_MANUAL_DATE}")
    list(LENGTH arg_AREAS GAME_AREA_COUNT)
    list(POP_BACK arg_AREAS last_area)
    list(JOIN arg_AREAS "\\fR, \\fB" areas)
    set(GAME_AREAS "\\fB${areas}\\fR and \\fB${last_area}\\fR")

    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/skarnwick.6.in
        ${packaging_out}/${GAME}.6 @ONLY)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/skarnwick.desktop.in
        ${packaging_out}/${GAME}.desktop @ONLY)

    # Debian ships manual pages compressed, without a name or time stamp in
    # the header so that two builds give the same bytes.
    add_custom_command(OUTPUT ${packaging_out}/${GAME}.6.gz
        COMMAND ${SKARNWICK_GZIP} -9nkf ${GAME}.6
        WORKING_DIRECTORY ${packaging_out}
        DEPENDS ${packaging_out}/${GAME}.6
        COMMENT "Compressing the manual page of ${GAME}")
    add_custom_target(${GAME}_manual ALL DEPENDS ${packaging_out}/${GAME}.6.gz)

    install(FILES ${packaging_out}/${GAME}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${packaging_out}/${GAME}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

    # The same drawings as the Windows icons, as PNG files of the hicolor theme.
    if(NOT TARGET skarnwick_icons)
        message(WARNING "The icon generator (tools/) is not part of this build: no icons are installed")
        return()
    endif()
    set(icons ${packaging_out}/icons)
    set(pngs ${icons}/${GAME}-16.png ${icons}/${GAME}-32.png ${icons}/${GAME}-48.png)
    add_custom_command(OUTPUT ${pngs}
        BYPRODUCTS ${icons}/${GAME}.ico ${icons}/${GAME}-192.png ${icons}/${GAME}-512.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icons}
        COMMAND skarnwick_icons ${n} ${icons}/${GAME}
        DEPENDS skarnwick_icons
        COMMENT "Drawing the icons of ${GAME}"
        VERBATIM)
    add_custom_target(${GAME}_icons ALL DEPENDS ${pngs})
    foreach(size 16 32 48)
        install(FILES ${icons}/${GAME}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${GAME}.png)
    endforeach()
endfunction()

package_game(1
    TITLE "Skarnwick 1: Duskmere"
    TAGLINE "Explore the countryside of an abandoned land lying in ruin."
    WORLD "It is set in the countryside of an abandoned land: a cemetery, a farm
with an extinct volcano, a forest, a fort, a garden, a hamlet, hills, an
inn, snow-capped peaks and a necromancer's tower."
    START Shed
    SAVE save.sk1
    OTHER skarnwick2
    AREAS cemetery farm forest fort garden hamlet hills inn peaks start tower)

package_game(2
    TITLE "Skarnwick 2: Stonevein"
    TAGLINE "Explore a subterranean region deep beneath the surface of the earth."
    WORLD "It is set in a subterranean region deep beneath the surface of the
earth: a quarry with stairs down to the main entrance, a guard barracks, a
domed central junction, an alchemist's laboratory, a mess with its kitchen,
a mine, a dammed stream with its caves, lost ruins beyond a maze of
catacombs, a sorcerer's sanctum behind a portal, a private archive and a
volcano."
    START Crawl
    SAVE save.sk2
    OTHER skarnwick1
    AREAS archive barracks core dam lab mess mine quarry ruins sanctum start volcano)

# The package's own documents, as Debian keeps them: the licence in the
# machine-readable copyright format (the text of LICENSE, each line indented,
# blank lines as "."), and the changelog, compressed without a time stamp.
set(docs_out ${packaging_out}/doc)
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE licence_lines)
# Everything after the copyright line is the licence itself.
list(FIND licence_lines "Copyright (c) 2026 The Skarnwick authors" copyright_at)
math(EXPR first_term "${copyright_at} + 2")
list(SUBLIST licence_lines ${first_term} -1 licence_lines)
set(SKARNWICK_LICENSE_TEXT "")
foreach(line IN LISTS licence_lines)
    if(line STREQUAL "")
        set(line ".")
    endif()
    string(APPEND SKARNWICK_LICENSE_TEXT " ${line}\n")
endforeach()
string(REGEX REPLACE "\n$" "" SKARNWICK_LICENSE_TEXT "${SKARNWICK_LICENSE_TEXT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${docs_out}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${docs_out}/changelog @ONLY)
add_custom_command(OUTPUT ${docs_out}/changelog.gz
    COMMAND ${SKARNWICK_GZIP} -9nkf changelog
    WORKING_DIRECTORY ${docs_out}
    DEPENDS ${docs_out}/changelog
    COMMENT "Compressing the package's changelog")
add_custom_target(skarnwick_changelog ALL DEPENDS ${docs_out}/changelog.gz)
install(FILES ${docs_out}/copyright ${docs_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/skarnwick)

# The Debian package: both games in one, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skarnwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SKARNWICK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two text adventures for the terminal: Duskmere and Stonevein")
set(CPACK_PACKAGE_DESCRIPTION "Skarnwick 1: Duskmere and Skarnwick 2: Stonevein are single-player text
adventures built from one engine, played on an 80 by 21 character screen.
Explore 60 rooms, take, drop, use, combine, wear and light items to get
past obstacles and creatures, unlock fast travel between areas, and win by
bringing five relics back to the room where you started.

Commands are typed sentences or verb and noun; the digit keys walk as laid
out on the keypad, and a mouse click on the menu bar runs its commands.
When input or output is not a terminal, the games run in a plain text
mode for pipes and scripts, and a screen-reader mode tells the game line by
line for screen readers and braille displays.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The library dependencies are read off the built programs (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build/")
include(CPack)
