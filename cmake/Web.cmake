# The browser pages: each game links to one self-contained HTML file (the
# WebAssembly and the script inside it) in the build folder, so the page plays
# from disk or from any static host. The page's markup, style and script are
# in web/; the shell each game links with is made from them at build time.
# Beside the pages, for a browser to install them and play them offline when
# they are served: each game's web app manifest and icons, and the folder's
# service worker.
set(web_dir ${CMAKE_SOURCE_DIR}/web)
include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)

# Asyncify instruments only what may be on the stack while the page waits:
# what reaches the waiting imports by direct calls (the save's read and write,
# which the page keeps, called straight from the engine's one entry) is found
# by the tool. Only the front end's read_key reaches a wait through a pointer
# (the console's virtual read), so it is listed with the front-end functions
# between it and main. Instrumenting every indirect call instead nearly
# doubles the page. At the size-optimised level some of these are inlined
# into main and the linker warns that their names matched nothing; they stay
# listed for the levels that keep them apart.
set(asyncify_add "*main*,play*,loop_pass*,read_key*")

file(GLOB page_parts CONFIGURE_DEPENDS ${web_dir}/page/*.js)

function(add_web_page folder)
    set(program ${GAME_${folder}_PROGRAM})
    # The first screen as the game itself draws it: the same main and libraries
    # linked for node with a recorder in the page's place, run at build time.
    # The page shows the recording at once and the game takes over from it.
    add_executable(${program}_first_screen Source/Main/main.cpp)
    target_link_libraries(${program}_first_screen PRIVATE ${program}_front)
    set_target_properties(${program}_first_screen PROPERTIES LINK_DEPENDS ${web_dir}/first-screen.js)
    target_link_options(${program}_first_screen PRIVATE
        # One file: the build's node fetches no file beside it.
        -sENVIRONMENT=node -sSINGLE_FILE -sALLOW_MEMORY_GROWTH --pre-js ${web_dir}/first-screen.js)
    set(first ${CMAKE_BINARY_DIR}/web/${program}-first-screen.json)
    add_custom_command(OUTPUT ${first}
        COMMAND ${CMAKE_COMMAND} -E env SKARNWICK_FIRST_SCREEN=${first}
                ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${program}_first_screen>
        DEPENDS ${program}_first_screen
        VERBATIM)

    # The icons: the 32 px one goes into the page, the manifest's sizes beside it.
    set(icons ${CMAKE_BINARY_DIR}/icons/${program})
    set(web_icons ${CMAKE_BINARY_DIR}/${program}-192.png ${CMAKE_BINARY_DIR}/${program}-512.png)
    skarnwick_draw_icons(${folder} ${icons} OUTPUT ${icons}-32.png ${icons}-192.png ${icons}-512.png)
    add_custom_command(OUTPUT ${web_icons}
        COMMAND ${CMAKE_COMMAND} -E copy ${icons}-192.png ${icons}-512.png ${CMAKE_BINARY_DIR}
        DEPENDS ${icons}-192.png ${icons}-512.png
        VERBATIM)
    # The manifest names the game by its full title, without the version.
    set(PROGRAM ${program})
    set(NAME "${GAME_${folder}_NAME}")
    set(TITLE "${GAME_${folder}_TITLE}")
    configure_file(${web_dir}/skarnwick.webmanifest ${CMAKE_BINARY_DIR}/${program}.webmanifest @ONLY)

    set(shell ${CMAKE_BINARY_DIR}/web/${program}-shell.html)
    add_custom_command(OUTPUT ${shell}
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${program} "-DTITLE=${GAME_${folder}_TITLE}"
                -DSAVE=${GAME_${folder}_SAVE_FILE} -DSOURCE=${web_dir} -DFIRST=${first} -DICON=${icons}-32.png
                -DNODE=${CMAKE_CROSSCOMPILING_EMULATOR} -DOUTPUT=${shell} -P ${web_dir}/shell.cmake
        DEPENDS ${web_dir}/shell.html ${web_dir}/page.css ${page_parts} ${web_dir}/install.js
                ${web_dir}/shell.cmake ${first} ${icons}-32.png
        VERBATIM)
    add_custom_target(${program}_shell DEPENDS ${shell} ${web_icons})
    add_dependencies(${program} ${program}_shell)
    set_target_properties(${program} PROPERTIES
        SUFFIX ".html"
        LINK_DEPENDS "${shell};${web_dir}/pack-wasm.js")
    target_link_options(${program} PRIVATE
        -sASYNCIFY -sASYNCIFY_STACK_SIZE=16384 -sASYNCIFY_IGNORE_INDIRECT
        "-sASYNCIFY_ADD=${asyncify_add}"
        -sSINGLE_FILE -sMINIFY_HTML=0 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH
        # The page judges a file offered as the save by the game's own checks.
        -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_web_save_fits
        --shell-file ${shell})
    add_custom_command(TARGET ${program} POST_BUILD
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${web_dir}/pack-wasm.js $<TARGET_FILE:${program}>
        VERBATIM)
endfunction()

# The folder's front page links every game, a line of the list each.
set(GAME_LINKS "")
set(kept ${CMAKE_BINARY_DIR}/index.html)
set(programs "")
foreach(folder ${SKARNWICK_GAMES})
    add_web_page(${folder})
    set(program ${GAME_${folder}_PROGRAM})
    string(APPEND GAME_LINKS
        "  <li><a href=\"${program}.html\">${GAME_${folder}_NAME}</a>: ${GAME_${folder}_SUMMARY}.</li>\n")
    list(APPEND kept $<TARGET_FILE:${program}> ${CMAKE_BINARY_DIR}/${program}.webmanifest
                     ${CMAKE_BINARY_DIR}/${program}-192.png ${CMAKE_BINARY_DIR}/${program}-512.png)
    list(APPEND programs ${program})
endforeach()
string(REGEX REPLACE "\n$" "" GAME_LINKS "${GAME_LINKS}")
list(LENGTH programs count)
set(words One Two Three Four Five Six Seven Eight Nine)
if(count LESS_EQUAL 9)
    math(EXPR count "${count} - 1")
    list(GET words ${count} GAME_COUNT)
else()
    set(GAME_COUNT ${count})
endif()
configure_file(${web_dir}/index.html ${CMAKE_BINARY_DIR}/index.html @ONLY)

# The service worker, its cache named after the files it keeps.
set(worker ${CMAKE_BINARY_DIR}/service-worker.js)
add_custom_command(OUTPUT ${worker}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${web_dir}/service-worker.js -DVERSION=${PROJECT_VERSION}
            "-DFILES=${kept}" -DOUTPUT=${worker} -P ${web_dir}/worker.cmake
    DEPENDS ${web_dir}/service-worker.js ${web_dir}/worker.cmake ${kept} ${programs}
    VERBATIM)
add_custom_target(service_worker ALL DEPENDS ${worker})
