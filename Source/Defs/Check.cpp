// Reporting a failed content assertion and stopping the program.
#include "Check.h"

#include <cstdio>
#include <cstdlib>

// The three entry points, for a plain condition, one with advice and a mismatched count, all end
// in report(), which runs the on_fatal hook, prints to stderr and aborts, so none returns to its
// caller.
void (*on_fatal)() = nullptr;

namespace {

[[noreturn]] void report(const char* condition, const char* file, int line, const char* advice)
{
    if (auto restore = on_fatal) {
        // Cleared before the call, so that a check failing inside the hook goes straight to
        // printing instead of calling the hook again.
        on_fatal = nullptr;
        restore();
    }
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, file, line);
    if (advice)
        std::fprintf(stderr, "%s\n", advice);
    std::fflush(stderr);
    // abort() runs no destructors, so clean-up the user depends on belongs in the hook.
    std::abort();
}

} // namespace

void check_failed(const char* condition, const char* file, int line)
{
    report(condition, file, line, nullptr);
}

void check_failed(const char* condition, const char* file, int line, const std::string& advice)
{
    report(condition, file, line, advice.c_str());
}

void count_failed(const char* what, uint64_t counted, const char* expected_name, uint64_t expected, const char* file,
                  int line)
{
    const std::string condition = std::string(what) + " " + std::to_string(counted) + ", GameConfig.h says " +
                                  expected_name + " = " + std::to_string(expected);
    report(condition.c_str(), file, line, nullptr);
}
