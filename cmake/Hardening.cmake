# The release programs for Linux are built the way Debian builds its own
# packages: fortified library calls, a stack protector, a read-only
# relocation table resolved at start, and no compiler identification in the
# binaries. A release for other machines can also carry its own C++ runtime
# (SKARNWICK_STATIC_RUNTIME), so that it needs nothing but the C library and
# the GCC support library every system has: glibc 2.34 or later.
option(SKARNWICK_STATIC_RUNTIME "Link the C++ runtime into the programs" OFF)

# Called for each game program. The compiler's identification that the C
# library's start-up files bring along is of no use in a release.
function(skarnwick_release_program target)
    if(CMAKE_OBJCOPY AND UNIX AND NOT APPLE AND NOT EMSCRIPTEN)
        if(SKARNWICK_STATIC_RUNTIME)
            target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/packaging/PortableRuntime.cpp)
            target_link_options(${target} PRIVATE LINKER:--wrap=arc4random)
        endif()
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND "$<$<CONFIG:Release>:${CMAKE_OBJCOPY};--remove-section=.comment;$<TARGET_FILE:${target}>>"
            COMMAND_EXPAND_LISTS VERBATIM)
    endif()
endfunction()

if(NOT (UNIX AND NOT APPLE) OR EMSCRIPTEN)
    return()
endif()

add_compile_options(-fno-ident)
# Fortifying needs an optimised build; the sanitizer builds check more already.
add_compile_options("$<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
add_link_options("$<$<CONFIG:Release>:LINKER:-z,relro,-z,now>")
if(SKARNWICK_STATIC_RUNTIME)
    add_link_options(-static-libstdc++)
endif()
