# What a build takes from the build machine: the icon generators, one per game
# (tools/, built with the game's picture games/<folder>/Icon.cpp), as programs
# for the build machine, and skarnwick_draw_icons() to draw a game's icons
# with them. Included by the Windows and the web builds and the packaging.
include_guard(GLOBAL)

set(SKARNWICK_ICON_TOOLS "" CACHE PATH
    "A folder of built icon generators for the build machine, skarnwick_icons_<game folder> (built here when empty)")
if(SKARNWICK_ICON_TOOLS)
    set(icon_tools ${SKARNWICK_ICON_TOOLS})
    set(icon_tool_target "")
elseif(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(icon_tools ${CMAKE_BINARY_DIR}/host-tools)
    set(made "")
    foreach(folder ${SKARNWICK_GAMES})
        list(APPEND made ${icon_tools}/skarnwick_icons_${folder})
    endforeach()
    # No toolchain file is passed on: the host's own compiler builds it.
    ExternalProject_Add(host_tools
        SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools
        BINARY_DIR ${icon_tools}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${made}
        BUILD_ALWAYS ON)
    set(icon_tool_target host_tools)
else()
    set(icon_tools "")
endif()

# Draws the icons of the game in games/<folder> at build time into
# <stem>.ico and <stem>-<size>.png for 16, 32, 48, 192 and 512 pixels.
# OUTPUT names the files that other rules depend on; the rest are byproducts.
function(skarnwick_draw_icons folder stem)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "OUTPUT")
    set(byproducts ${stem}.ico)
    foreach(size 16 32 48 192 512)
        list(APPEND byproducts ${stem}-${size}.png)
    endforeach()
    list(REMOVE_ITEM byproducts ${arg_OUTPUT})
    if(icon_tools)
        set(tool ${icon_tools}/skarnwick_icons_${folder})
        set(tool_target ${icon_tool_target})
    elseif(TARGET skarnwick_icons_${folder})
        set(tool $<TARGET_FILE:skarnwick_icons_${folder}>)
        set(tool_target skarnwick_icons_${folder})
    else()
        message(FATAL_ERROR "games/${folder} has no icon picture, Icon.cpp")
    endif()
    get_filename_component(dir ${stem} DIRECTORY)
    add_custom_command(OUTPUT ${arg_OUTPUT}
        BYPRODUCTS ${byproducts}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${tool} ${stem}
        DEPENDS ${tool_target} ${CMAKE_SOURCE_DIR}/tools/Icons.cpp ${CMAKE_SOURCE_DIR}/tools/Picture.h
                ${CMAKE_SOURCE_DIR}/games/${folder}/Icon.cpp
        COMMENT "Drawing the icons of ${GAME_${folder}_PROGRAM}"
        VERBATIM)
endfunction()
