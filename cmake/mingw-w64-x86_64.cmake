# Cross-building the Windows programs on Linux with Debian's mingw-w64
# (g++-mingw-w64-x86-64). Everything is linked statically, so that each game
# is one .exe that needs no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw x86_64-w64-mingw32)
# The posix flavour: its libstdc++ has std::thread and the C++20 library in full.
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Programs of the build that have to run are run through Wine.
find_program(SKARNWICK_WINE NAMES wine)
if(SKARNWICK_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SKARNWICK_WINE})
endif()
