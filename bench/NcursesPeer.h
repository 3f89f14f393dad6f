// The peer the terminal encoder is measured against: ncurses drawing the same
// screens. Kept apart so that ncurses' macros never meet the game's names.
#pragma once

#include <cstddef>
#include <vector>

#include "Console.h"
#include "Encoder.h"

// The bytes ncurses sends for each screen in turn, every cell written to
// stdscr and flushed with one doupdate, on an 80 x 21 terminal of type
// xterm-direct (24-bit), xterm-256color or xterm-16color.
std::vector<size_t> ncurses_bytes(const std::vector<con::Buffer>& screens, con::Colours mode);
