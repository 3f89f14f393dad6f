cmake_minimum_required(VERSION 3.25)
# Writes the service worker: web/service-worker.js with the release's name for
# its cache, the version and a hash of every file it keeps, so that each build
# that changes one of them names a new cache. Run at build time as
#   cmake -DSOURCE=web/service-worker.js -DVERSION=1.0.0 -DFILES="a;b" -DOUTPUT=file -P worker.cmake
set(hashes "")
foreach(file ${FILES})
    file(SHA256 ${file} hash)
    string(APPEND hashes "${hash}\n")
endforeach()
string(SHA256 release "${hashes}")
string(SUBSTRING "${release}" 0 16 release)
file(READ ${SOURCE} worker)
string(REPLACE "@RELEASE@" "${VERSION}-${release}" worker "${worker}")
file(WRITE ${OUTPUT} "${worker}")
