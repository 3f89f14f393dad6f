# The browser pages: each game links to one self-contained HTML file (the
# WebAssembly and the script inside it) in the build folder, so the page plays
# from disk or from any static host. The page's markup, style and script are
# in web/; the shell each game links with is made from them at build time.
set(web_dir ${CMAKE_SOURCE_DIR}/web)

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

function(add_web_page n)
    # The first screen as the game itself draws it: the same main and libraries
    # linked for node with a recorder in the page's place, run at build time.
    # The page shows the recording at once and the game takes over from it.
    add_executable(skarnwick${n}_first_screen Source/Main/main.cpp)
    target_link_libraries(skarnwick${n}_first_screen PRIVATE skarnwick${n}_front)
    set_target_properties(skarnwick${n}_first_screen PROPERTIES LINK_DEPENDS ${web_dir}/first-screen.js)
    target_link_options(skarnwick${n}_first_screen PRIVATE
        # One file: the build's node fetches no file beside it.
        -sENVIRONMENT=node -sSINGLE_FILE -sALLOW_MEMORY_GROWTH --pre-js ${web_dir}/first-screen.js)
    set(first ${CMAKE_BINARY_DIR}/web/skarnwick${n}-first-screen.json)
    add_custom_command(OUTPUT ${first}
        COMMAND ${CMAKE_COMMAND} -E env SKARNWICK_FIRST_SCREEN=${first}
                ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:skarnwick${n}_first_screen>
        DEPENDS skarnwick${n}_first_screen
        VERBATIM)

    set(shell ${CMAKE_BINARY_DIR}/web/skarnwick${n}-shell.html)
    add_custom_command(OUTPUT ${shell}
        COMMAND ${CMAKE_COMMAND} -DGAME=${n} -DSOURCE=${web_dir} -DFIRST=${first} -DOUTPUT=${shell}
                -P ${web_dir}/shell.cmake
        DEPENDS ${web_dir}/shell.html ${web_dir}/page.css ${page_parts} ${web_dir}/shell.cmake ${first}
        VERBATIM)
    add_custom_target(skarnwick${n}_shell DEPENDS ${shell})
    add_dependencies(skarnwick${n} skarnwick${n}_shell)
    set_target_properties(skarnwick${n} PROPERTIES
        SUFFIX ".html"
        LINK_DEPENDS "${shell};${web_dir}/pack-wasm.js")
    target_link_options(skarnwick${n} PRIVATE
        -sASYNCIFY -sASYNCIFY_STACK_SIZE=16384 -sASYNCIFY_IGNORE_INDIRECT
        "-sASYNCIFY_ADD=${asyncify_add}"
        -sSINGLE_FILE -sMINIFY_HTML=0 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH
        # The page judges a file offered as the save by the game's own checks.
        -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_web_save_fits
        --shell-file ${shell})
    add_custom_command(TARGET skarnwick${n} POST_BUILD
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${web_dir}/pack-wasm.js $<TARGET_FILE:skarnwick${n}>
        VERBATIM)
endfunction()

add_web_page(1)
add_web_page(2)

# The folder's front page, linking both games.
configure_file(${web_dir}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
