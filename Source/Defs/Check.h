// The content assertion: stays on in every build type. A failed condition is a
// defect of the game content or of the program, never of the player's input, so
// the program stops at once with a report naming the condition text exactly as
// written at the call, the source file and the line. The two companions add
// what the author needs to mend the content: ENSURE_COUNT both numbers of a
// count that does not match, ENSURE_SAYING a second line naming the record and
// what to change.
#pragma once

#include <cstdint>
#include <string>

// Called once before the report is printed (the front end restores the terminal
// here so that the report is readable). May be null.
extern void (*on_fatal)();

[[noreturn]] void check_failed(const char* condition, const char* file, int line);
[[noreturn]] void check_failed(const char* condition, const char* file, int line, const std::string& advice);
// "{what} {counted}, GameConfig.h says {expected_name} = {expected}"
[[noreturn]] void count_failed(const char* what, uint64_t counted, const char* expected_name, uint64_t expected,
                               const char* file, int line);

#define ENSURE(condition) ((condition) ? (void)0 : check_failed(#condition, __FILE__, __LINE__))

// The advice is only made when the condition fails.
#define ENSURE_SAYING(condition, advice) \
    ((condition) ? (void)0 : check_failed(#condition, __FILE__, __LINE__, (advice)))

// A count the content made against the constant GameConfig.h gives for it.
#define ENSURE_COUNT(what, counted, expected)                                                   \
    ((counted) == (expected) ? (void)0                                                          \
                             : count_failed(what, (counted), #expected, (expected), __FILE__, __LINE__))
