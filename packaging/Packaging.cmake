# Installing the games the way a Linux desktop expects them: a manual page in
# section 6, a menu entry, an AppStream metainfo file and hicolor icons for
# each game, all made from the game's description (games/<folder>/game.cmake),
# and the Debian package that CPack builds from all of it. Included from the
# top CMakeLists.txt once the games are defined; the programs' own install
# rules (bin) are made there, by add_game.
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

include(${CMAKE_SOURCE_DIR}/cmake/HostTools.cmake)

# The programs of all games, for the manual pages' SEE ALSO.
set(all_programs "")
foreach(folder ${SKARNWICK_GAMES})
    list(APPEND all_programs ${GAME_${folder}_PROGRAM})
endforeach()

# One game's manual page, menu entry, metainfo and icons, from its description.
# tests/package checks what they say against the running program.
function(package_game folder)
    set(GAME ${GAME_${folder}_PROGRAM})
    string(TOUPPER ${GAME} GAME_UPPER)
    set(GAME_TITLE "${GAME_${folder}_NAME}")
    set(GAME_TAGLINE "${GAME_${folder}_TAGLINE}")
    set(GAME_WORLD "${GAME_${folder}_WORLD}")
    set(GAME_START_ROOM "${GAME_${folder}_START_ROOM}")
    set(GAME_ROOMS "${GAME_${folder}_ROOMS}")
    set(GAME_RELICS "${GAME_${folder}_RELICS}")
    set(SAVE_FILE "${GAME_${folder}_SAVE_FILE}")
    set(MANUAL_DATE "${SKARNWICK_MANUAL_DATE}")
    set(areas ${GAME_${folder}_AREAS})
    list(LENGTH areas GAME_AREA_COUNT)
    list(POP_BACK areas last_area)
    list(JOIN areas "\\fR, \\fB" areas)
    set(GAME_AREAS "\\fB${areas}\\fR and \\fB${last_area}\\fR")
    set(others ${all_programs})
    list(REMOVE_ITEM others ${GAME})
    list(TRANSFORM others APPEND " (6)")
    list(TRANSFORM others PREPEND ".BR ")
    list(JOIN others ",\n" OTHER_GAMES)
    # The software centre's texts, as XML: the world's text on one line, and
    # the tagline as the summary, without the full stop it must not end in.
    string(REGEX REPLACE "[ \n]+" " " XML_WORLD "${GAME_WORLD}")
    string(REGEX REPLACE "\\.$" "" XML_SUMMARY "${GAME_TAGLINE}")
    set(XML_TITLE "${GAME_TITLE}")
    # A component's id takes no hyphen.
    string(REPLACE "-" "_" XML_ID "${GAME}")
    foreach(text XML_TITLE XML_SUMMARY XML_WORLD)
        string(REPLACE "&" "&amp;" ${text} "${${text}}")
        string(REPLACE "<" "&lt;" ${text} "${${text}}")
    endforeach()

    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/skarnwick.6.in
        ${packaging_out}/${GAME}.6 @ONLY)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/skarnwick.desktop.in
        ${packaging_out}/${GAME}.desktop @ONLY)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/skarnwick.metainfo.xml.in
        ${packaging_out}/${GAME}.metainfo.xml @ONLY)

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
    install(FILES ${packaging_out}/${GAME}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The same drawings as the Windows icons, as PNG files of the hicolor theme.
    if(NOT TARGET skarnwick_icons_${folder})
        message(WARNING "No icon generator for ${GAME} in this build (games/${folder}/Icon.cpp, tools/): no icons are installed")
        return()
    endif()
    set(icons ${packaging_out}/icons/${GAME})
    set(pngs ${icons}-16.png ${icons}-32.png ${icons}-48.png)
    skarnwick_draw_icons(${folder} ${icons} OUTPUT ${pngs})
    add_custom_target(${GAME}_icons ALL DEPENDS ${pngs})
    foreach(size 16 32 48)
        install(FILES ${icons}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${GAME}.png)
    endforeach()
endfunction()

foreach(folder ${SKARNWICK_GAMES})
    package_game(${folder})
endforeach()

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

# The Debian package: every game in one, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skarnwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SKARNWICK_MAINTAINER}")
# Its description names every game.
set(names "")
set(subtitles "")
foreach(folder ${SKARNWICK_GAMES})
    list(APPEND names "${GAME_${folder}_NAME}")
    list(APPEND subtitles "${GAME_${folder}_SUBTITLE}")
endforeach()
list(LENGTH names count)
if(count EQUAL 1)
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "a text adventure for the terminal: ${subtitles}")
    set(names_are "${names} is a single-player text adventure")
else()
    list(POP_BACK names last)
    list(JOIN names ", " names)
    list(POP_BACK subtitles last_subtitle)
    list(JOIN subtitles ", " subtitles)
    set(words two three four five six seven eight nine)
    math(EXPR at "${count} - 2")
    list(GET words ${at} count_word)
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
        "${count_word} text adventures for the terminal: ${subtitles} and ${last_subtitle}")
    set(names_are "${names} and ${last} are single-player text\nadventures")
endif()
set(CPACK_PACKAGE_DESCRIPTION "${names_are} built from one engine, played on an 80 by 21 character screen.
Explore the rooms, take, drop, use, combine, wear and light items to get
past obstacles and creatures, unlock fast travel between areas, and win by
bringing the relics back to the room where you started.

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
