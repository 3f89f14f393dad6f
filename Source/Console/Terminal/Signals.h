// The terminal back end's signals: what the handlers flag for the reader to
// act on between frames, and the giving back of the terminal from a handler
// where the program cannot wait for the reader (a signal that ends it, a
// crash, a quit while a write is stuck on a terminal that reads nothing).
#pragma once

#include <string>

#include <termios.h>

namespace con {

class TerminalConsole;

// Gives the terminal back if the terminal back end has it, then ends the
// program by the signal as its default action would (SIGQUIT without a core
// file). Async-signal-safe: also a handler of its own.
[[noreturn]] void end_by_signal(int sig);

namespace signals {

// The terminal is taken: what a handler gives back (`give_back`, then the
// modes `found` on `in`), the console given back at exit, and the handlers in
// place, with no flag left over from an earlier terminal.
void take(TerminalConsole& console, int in, int out, const termios& found, const std::string& give_back);
// The terminal is given back for good: the handlers as they were before.
void release(TerminalConsole& console);

// Whether a handler must give the terminal back: while it is raw.
void set_raw(bool raw);
// Around each write to the terminal, which may block: a signal asking the
// program to end then ends it from the handler.
void set_writing(bool writing);

// The first signal that asked the program to end, 0 while none has.
int quit();
// Whether Ctrl-Z, a continue after a stop, or a new window size arrived since
// the last asking; each asking clears its flag.
bool take_stop();
bool take_continue();
bool take_resize();

// Stops the process as Ctrl-Z's own default would, the terminal already given
// back; returns once the process is continued.
void stop_here();

// The pipe a handler wakes the reader through: its reading end (-1 when
// there is none), and the wake-ups waiting there dropped.
int wake_fd();
void drain_wake();

} // namespace signals

} // namespace con
