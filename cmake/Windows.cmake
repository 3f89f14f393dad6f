# What the Windows build adds: each game program's resources (its own icon,
# the asInvoker manifest, version information under the game's title) and,
# for the tests, GoogleTest built from its sources with the same toolchain.
# Included by the top CMakeLists.txt on WIN32 only, after the games.
enable_language(RC)

# The window style calls and the repaint requests live in user32.
target_link_libraries(skarnwick_console PUBLIC user32)

include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)

# --- resources of each game --------------------------------------------------
# The title in the version information is the one the game shows in its title
# bar.
foreach(folder ${SKARNWICK_GAMES})
    set(SKARNWICK_PROGRAM ${GAME_${folder}_PROGRAM})
    if(NOT TARGET ${SKARNWICK_PROGRAM})
        continue()
    endif()
    set(out ${CMAKE_BINARY_DIR}/resources)
    set(stem ${out}/${SKARNWICK_PROGRAM})
    set(SKARNWICK_ICON ${stem}.ico)
    set(SKARNWICK_MANIFEST ${CMAKE_SOURCE_DIR}/resources/skarnwick.manifest)
    # As a string of the resource script: backslashes escaped, quotes doubled.
    string(REPLACE "\\" "\\\\" SKARNWICK_TITLE "${GAME_${folder}_FULL_TITLE}")
    string(REPLACE "\"" "\"\"" SKARNWICK_TITLE "${SKARNWICK_TITLE}")
    skarnwick_draw_icons(${folder} ${stem} OUTPUT ${SKARNWICK_ICON} ${stem}-16.png ${stem}-32.png ${stem}-48.png)
    configure_file(${CMAKE_SOURCE_DIR}/resources/skarnwick.rc.in ${stem}.rc @ONLY)
    set_source_files_properties(${stem}.rc PROPERTIES
        OBJECT_DEPENDS "${SKARNWICK_ICON};${SKARNWICK_MANIFEST}")
    target_sources(${SKARNWICK_PROGRAM} PRIVATE ${stem}.rc)
endforeach()

# --- GoogleTest from its sources ----------------------------------------------
# mingw-w64's GCC 12 at -O3 sees an overlapping copy that cannot happen in a
# std::string concatenation of the tests (GCC bug 105329). Only the targets
# made after this point, the tests, are affected: the games keep the warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()
if(SKARNWICK_TESTS AND NOT TARGET GTest::gtest_main)
    set(SKARNWICK_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH
        "GoogleTest's sources, built with the Windows toolchain for the tests")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # Windows' own threads rather than winpthreads inside the test framework.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(${SKARNWICK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    if(NOT TARGET GTest::gtest_main) # older sources name no such targets
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
    # Listing a test program's cases means running it, under Wine here: leave
    # that to ctest instead of every build.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()
