// The screen-reader mode: the game told line by line as plain text, for
// screen readers and braille displays on a terminal left in its own line mode.
#pragma once

#include <iosfwd>

// Plays one game reading command lines from in and writing to out; answers
// the exit status, 0.
int play_reader(std::istream& in, std::ostream& out);
