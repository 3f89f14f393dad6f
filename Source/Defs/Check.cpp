// Reporting a failed content assertion and stopping the program.
#include "Check.h"

#include <cstdio>
#include <cstdlib>

void (*on_fatal)() = nullptr;

void check_failed(const char* condition, const char* file, int line)
{
    if (auto restore = on_fatal) {
        on_fatal = nullptr;
        restore();
    }
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, file, line);
    std::fflush(stderr);
    std::abort();
}
