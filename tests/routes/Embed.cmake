# Writes OUT, a C++ source holding the route transcripts ROUTES (a list of
# files, one per game with a route, in the order of the games' test numbers)
# as the strings route_text[0], route_text[1]... and their number route_count.
# Run as: cmake -DROUTES=a.txt;b.txt -DOUT=... -P Embed.cmake
list(LENGTH ROUTES count)
set(source "// Made from the routes beside Embed.cmake by Embed.cmake: edit those.\n")
string(APPEND source "extern const int route_count;\nconst int route_count = ${count};\n")
string(APPEND source "extern const char* const route_text[];\n")
string(APPEND source "const char* const route_text[] = {\n")
foreach(route ${ROUTES})
    file(READ ${route} text)
    string(FIND "${text}" ")route\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${route} holds the text )route\" that ends the embedded string")
    endif()
    string(APPEND source "R\"route(${text})route\",\n")
endforeach()
string(APPEND source "};\n")
file(WRITE ${OUT} "${source}")
