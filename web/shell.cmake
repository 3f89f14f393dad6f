cmake_minimum_required(VERSION 3.25)
# Makes one game's page shell: web/shell.html with the style sheet, the page's
# script (the files of web/page joined, in the order below, into one closure),
# the install script and the game's recorded first screen written in, the
# game's 32 px icon as a data: URL (so that no icon file is asked for, served
# or from disk), and the game's program name, title and save file name filled in.
# Run at build time as
#   cmake -DPROGRAM=skarnwick1 "-DTITLE=Skarnwick 1" -DSAVE=save.sk1 -DSOURCE=web -DFIRST=first-screen.json -DICON=icon.png -DNODE=node
#         -DOUTPUT=file -P shell.cmake
file(READ ${SOURCE}/shell.html page)
file(READ ${SOURCE}/page.css style)
set(script "var Module = {};\n(function () {\n'use strict';\n")
foreach(part common screen input storage start)
    file(READ ${SOURCE}/page/${part}.js text)
    string(APPEND script "${text}")
endforeach()
string(APPEND script "})();")
# The page's script is read before the first screen shows: its comment lines
# and indents are left out of the page (a comment after code stays).
string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" script "${script}")
string(REGEX REPLACE "\n[ \t]+" "\n" script "${script}")
string(REGEX REPLACE "\n\n+" "\n" script "${script}")
file(READ ${SOURCE}/install.js install)
string(REPLACE "@PROGRAM@" "${PROGRAM}" install "${install}")
string(STRIP "${install}" install)
file(READ ${FIRST} first)
string(STRIP "${first}" first)
execute_process(
    COMMAND ${NODE} -e "process.stdout.write(require('fs').readFileSync(process.argv[1]).toString('base64'))" ${ICON}
    OUTPUT_VARIABLE icon
    COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "@TITLE@" "${TITLE}" page "${page}")
string(REPLACE "@SAVE@" "${SAVE}" page "${page}")
string(REPLACE "@ICON@" "data:image/png;base64,${icon}" page "${page}")
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@FIRST_SCREEN@" "${first}" page "${page}")
string(REPLACE "@PAGE_SCRIPT@" "${script}" page "${page}")
string(REPLACE "@INSTALL_SCRIPT@" "\n${install}\n" page "${page}")
file(WRITE ${OUTPUT} "${page}")
