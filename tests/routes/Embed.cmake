# Writes OUT, a C++ source holding the route transcripts DIR/game1.txt and
# DIR/game2.txt as the strings route_text[0] and route_text[1].
# Run as: cmake -DDIR=... -DOUT=... -P Embed.cmake
set(source "// Made from game1.txt and game2.txt by Embed.cmake: edit those.\n")
string(APPEND source "extern const char* const route_text[2];\n")
string(APPEND source "const char* const route_text[2] = {\n")
foreach(n 1 2)
    file(READ ${DIR}/game${n}.txt text)
    string(FIND "${text}" ")route\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "game${n}.txt holds the text )route\" that ends the embedded string")
    endif()
    string(APPEND source "R\"route(${text})route\",\n")
endforeach()
string(APPEND source "};\n")
file(WRITE ${OUT} "${source}")
