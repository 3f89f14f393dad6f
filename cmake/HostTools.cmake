# What a cross build takes from the build machine and the game sources: the
# icon generator as a program for the build machine (icon_tool, and the
# target to depend on in icon_tool_target), and each game's title as the game
# shows it. Included by the Windows and the web builds.

set(SKARNWICK_ICON_TOOL "" CACHE FILEPATH
    "A built icon generator for the build machine (built here when empty)")
if(SKARNWICK_ICON_TOOL)
    set(icon_tool ${SKARNWICK_ICON_TOOL})
    set(icon_tool_target "")
elseif(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(host_tools ${CMAKE_BINARY_DIR}/host-tools)
    set(icon_tool ${host_tools}/skarnwick_icons)
    # No toolchain file is passed on: the host's own compiler builds it.
    ExternalProject_Add(host_tools
        SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools
        BINARY_DIR ${host_tools}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${icon_tool}
        BUILD_ALWAYS ON)
    set(icon_tool_target host_tools)
else()
    set(icon_tool $<TARGET_FILE:skarnwick_icons>)
    set(icon_tool_target skarnwick_icons)
endif()

# The title in the game's title bar, read from the content module's player
# set-up ("Skarnwick 1: Duskmere - 1.0"), into `out`.
function(skarnwick_title n out)
    file(GLOB content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/games/game${n}/*.cpp)
    foreach(source ${content})
        file(STRINGS ${source} found REGEX "setup_player\\(\"[^\"]+\"")
        if(found MATCHES "setup_player\\(\"([^\"]+)\"")
            set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no title found in games/game${n}")
endfunction()
