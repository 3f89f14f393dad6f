cmake_minimum_required(VERSION 3.25)
# Makes one game's page shell: web/shell.html with the style sheet written in
# and the game's number and save file name filled in. Run at build time as
#   cmake -DGAME=1 -DSOURCE=web -DOUTPUT=file -P shell.cmake
file(READ ${SOURCE}/shell.html page)
file(READ ${SOURCE}/page.css style)
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@GAME@" "${GAME}" page "${page}")
string(REPLACE "@SAVE@" "save.sk${GAME}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
