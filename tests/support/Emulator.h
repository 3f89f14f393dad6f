// A terminal of just the sequences the output encoder may send, for checking
// what its bytes draw. Stricter than any real terminal: a sequence it does not
// know, a character or relative move while the cursor's column is in doubt
// (after the last column, where terminals differ about the pending wrap, or a
// line feed away from the first column, which may or may not return the
// carriage), and a line feed that would scroll are all errors.
#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Console.h"
#include "Encoder.h"

class Emulator {
public:
    // `erase_paints`: erasing paints in the current background colour (as
    // xterm does); otherwise in the terminal's own background (GNU screen).
    // `moves`: the motions beside the full move it knows (the others are
    // errors, as on a terminal whose entry lacks them).
    Emulator(int columns, int rows, bool erase_paints, con::Moves moves = {});

    // Fills the window with junk and leaves the cursor and pen anywhere, as a
    // terminal is found.
    void scramble(std::mt19937& random);

    // Interprets the bytes; false (and error() says why) at the first fault.
    bool feed(std::string_view bytes);
    const std::string& error() const { return error_; }

    // Empty when the window shows the screen centred at (left, top) in the
    // colours of `mode`, the rest of the window in the game's background, and
    // the cursor visible where the screen has it; otherwise what differs.
    // Spaces are compared by their background alone: their foreground does
    // not show.
    std::string differences(const con::Buffer& screen, con::Colours mode, int left, int top) const;

private:
    struct Cell {
        char ch = ' ';
        int fg = -1, bg = -1; // -1 the terminal's own colour; see expected_colour()
    };

    bool fail(const std::string& why);
    bool control(char ch);
    bool sequence(char final);
    bool sgr(const std::vector<int>& params);
    void erase(int from_x, int y);
    Cell& at(int x, int y) { return cells_[static_cast<size_t>(y * columns_ + x)]; }
    const Cell& at(int x, int y) const { return cells_[static_cast<size_t>(y * columns_ + x)]; }

    int columns_, rows_;
    bool erase_paints_;
    con::Moves moves_;
    std::vector<Cell> cells_;
    int x_ = 0, y_ = 0; // x_ -1: the column is in doubt
    bool visible_ = true;
    int fg_ = -1, bg_ = -1;
    bool bold_ = false, reverse_ = false;
    enum class State { Ground, Escape, Csi } state_ = State::Ground;
    std::string params_;
    std::string error_;
};

// Palette colour `index` as the emulator records it in `mode`, as foreground
// or background: in 24-bit colour its red, green and blue, which a 256-colour
// entry matches only when the fixed cube or grey ramp holds it exactly; with
// bold or reverse video marked.
int expected_colour(int index, con::Colours mode, bool background = false);

// A terminal the encoder's output is checked on: its colours, whether erasing
// paints in the current background, the window's size and its motions.
struct Terminal_Case {
    const char* name;
    con::Colours colours;
    bool erase_paints;
    int columns, rows;
    con::Moves moves = {};
};

inline void PrintTo(const Terminal_Case& c, std::ostream* os) { *os << c.name; }
