// The content assertion: stays on in every build type. A failed condition is a
// defect of the game content or of the program, never of the player's input, so
// the program stops at once with a report naming the condition text exactly as
// written at the call, the source file and the line.
#pragma once

// Called once before the report is printed (the front end restores the terminal
// here so that the report is readable). May be null.
extern void (*on_fatal)();

[[noreturn]] void check_failed(const char* condition, const char* file, int line);

#define ENSURE(condition) ((condition) ? (void)0 : check_failed(#condition, __FILE__, __LINE__))
