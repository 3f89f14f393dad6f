// Turning the visible buffer into the bytes a terminal draws. The encoder
// remembers what the terminal shows (its cells, pen colour and cursor), so each
// frame sends only the cells whose look changed, by the shortest mix of cursor
// motions, overprinting, colour changes and erasing it can find. Pure: no
// terminal is touched, so every byte can be checked without one.
#pragma once

#include <string>
#include <string_view>

#include "Console.h"

namespace con {

enum class Colours {
    Basic,    // the 16 colours of most colour terminals
    Indexed,  // the 256-colour palette
    Direct,   // 24-bit colour
    Eight,    // 8 colours, the bright ones drawn bold
    Mono,     // no colours: bold and reverse video only
};

// The cursor motions the terminal has beside the full move and carriage
// return, line feed and backspace: a column (CSI G), a row (CSI d) and steps
// of any length (CSI A, B, C, D).
struct Moves {
    bool column = true;
    bool row = true;
    bool steps = true;
};

// From the TERM and COLORTERM variables (either may be null), for a terminal
// that has no terminfo entry.
Colours colours_for(const char* term, const char* colorterm);

// Whether erasing paints the cleared cells in the current background colour
// (background colour erase), from TERM and TMUX: GNU screen erases to the
// terminal's own background unless told otherwise, tmux paints.
bool erase_paints_for(const char* term, const char* tmux);

// The SGR parameters of a palette colour as foreground or background, such as
// "38;2;158;127;95", "38;5;137", "33", "1;33" (8 colours) or "7" (no colours;
// empty for the terminal's plain text). In 24-bit mode a colour that the
// fixed part of the 256-colour palette holds exactly takes that shorter form.
std::string colour_parameters(int index, bool background, Colours mode);

class Encoder {
public:
    explicit Encoder(Colours colours, bool erase_paints = true, Moves moves = {});

    // The window's size. The game is drawn centred in it and the rest of the
    // window in the game's background colour; the next frame is drawn in full.
    void resize(int columns, int rows);
    int left() const { return left_; } // the game's first column and row
    int top() const { return top_; }   // in the window, from 0

    // The terminal's cells, pen or cursor are no longer known (something else
    // was written, or the terminal was given back and taken again).
    void forget();

    // The bytes that bring the terminal to `screen`, ending with the cursor
    // where `screen` has it: the whole window when nothing is known of it,
    // the changes since the last frame otherwise.
    std::string frame(const Buffer& screen);

private:
    struct Cursor {
        int x = -1, y = -1; // in the game's cells; -1 when not known
    };
    struct Row_Plan;

    // The frames (Encoder.cpp).
    std::string full(const Buffer& screen);
    std::string changes(const Buffer& screen);
    uint16_t look(const Cell& cell) const;
    int clearing_pen(const Buffer& screen) const;
    // The row planner (RowPlan.cpp).
    void encode_row(const Buffer& screen, int y, Cursor next, std::string& out);
    bool may_erase(int background) const;
    // The cursor motions (Motion.cpp).
    std::string motion(Cursor from, int x, int y) const;
    int motion_length(Cursor from, int x, int y) const;
    // The colours (Colours.cpp).
    int attribute(const Cell& cell) const; // with colours drawn alike made one
    int pen_change(int from, int to, std::string* out) const;
    int sgr_cost(int from, int to) const { return pen_change(from, to, nullptr); }
    void set_pen(std::string& out, int attr);

    Colours colours_;
    bool erase_paints_;
    Moves moves_;
    int columns_ = Width, rows_ = Height;
    int left_ = 0, top_ = 0;
    // The look of each cell the terminal shows, when `known_`: its character
    // and colours, the foreground left out for a space.
    uint16_t shown_[Width * Height] = {};
    bool known_ = false;
    int pen_ = -1;       // the terminal's current attribute, -1 when not known
    Cursor cursor_;
    // Each palette entry as the terminal is told it: the first entry drawn
    // alike, its colour's parameters, and whether it needs bold (foreground)
    // or reverse video (background), which only a reset turns off again.
    struct Ink {
        uint8_t same = 0;
        bool attribute = false;
        uint8_t length = 0;
        char code[23] = {}; // kept in place: encoders are copied per frame
        std::string_view view() const { return {code, length}; }
    };
    Ink fg_[16], bg_[16];
};

// The note shown on a terminal too small for the game: cleared, with one
// centred line.
std::string encode_note(int columns, int rows);
extern const char* const Enlarge_Note;

} // namespace con
