// Linked into the portable Linux programs only (SKARNWICK_STATIC_RUNTIME),
// which carry their own C++ runtime. That runtime's random_device asks the C
// library for arc4random, which glibc has only since 2.36; the games never
// use random_device, but the reference alone would keep the programs off
// every older system. The linker sends the reference here instead, to the
// getrandom call that glibc has had since 2.25.
#include <cstdint>
#include <cstdlib>

#include <sys/random.h>

extern "C" uint32_t __wrap_arc4random()
{
    uint32_t value = 0;
    if (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value))
        std::abort();
    return value;
}
