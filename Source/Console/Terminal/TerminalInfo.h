// The platform's own description of a terminal type: a compiled terminfo
// entry, read by the game itself (no library), in both the legacy and the
// 32-bit number formats with their extended capabilities. Reading is bounded
// everywhere: a damaged or hostile file is refused as a whole, and a terminal
// name is never taken as a path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Encoder.h"

namespace con {

// The standard capabilities the terminal back end asks about, by their
// index in the compiled entry.
namespace cap {
constexpr int Back_Color_Erase = 28; // booleans
constexpr int Max_Colors = 13;       // numbers
constexpr int Clear_Screen = 5;      // strings
constexpr int Clr_Eol = 6;
constexpr int Clr_Eos = 7;
constexpr int Column_Address = 8;
constexpr int Cursor_Address = 10;
constexpr int Cursor_Normal = 16;
constexpr int Enter_Bold_Mode = 27;
constexpr int Enter_Ca_Mode = 28;
constexpr int Enter_Reverse_Mode = 34;
constexpr int Exit_Ca_Mode = 40;
constexpr int Parm_Down_Cursor = 107;
constexpr int Parm_Left_Cursor = 111;
constexpr int Parm_Right_Cursor = 112;
constexpr int Parm_Up_Cursor = 114;
constexpr int Row_Address = 127;
constexpr int Key_Mouse = 355;
constexpr int Set_A_Foreground = 359;
} // namespace cap

class Terminfo {
public:
    const std::string& names() const { return names_; } // "xterm|xterm terminal emulator..."
    bool flag(int index) const;
    int number(int index) const; // -1 when absent
    bool has(int index) const;   // a string capability
    const std::string* string(int index) const;

    // Extended (user-defined) capabilities such as RGB, Tc or XT, by name; a
    // boolean reads as number 1 and as present.
    bool extended(std::string_view name) const;
    int extended_number(std::string_view name) const; // -1 when absent or not a number

    // Parses a compiled entry; nothing when it is not one or is damaged
    // anywhere (a count or offset outside the file, a string without its end).
    static std::optional<Terminfo> parse(std::string_view bytes);

private:
    std::string names_;
    std::vector<uint8_t> flags_;
    std::vector<int> numbers_;
    std::vector<std::optional<std::string>> strings_;
    struct Extended {
        std::string name;
        int number = -1; // booleans 1, strings -1
        std::optional<std::string> text;
    };
    std::vector<Extended> extended_;
};

// What the terminal back end may send, from the terminal's entry and the
// environment. A terminal without an entry gets the xterm-like defaults.
struct Abilities {
    bool draws = true; // has the full cursor move and a clear: else plain mode
    Colours colours = Colours::Basic;
    bool erase_paints = true;
    Moves moves;
    bool alternate_screen = true;
    bool clear_at_exit = false; // no alternate screen, or one that may be ignored
    bool title = true;          // set and given back through the title stack
    bool window_size = true;    // may ask a smaller window to grow
    bool mouse = true;
    bool cursor_shown = true;   // may say the cursor is to be shown
};

// The variables that tell about the terminal; any may be null.
struct Terminal_Environment {
    const char* term = nullptr;
    const char* colorterm = nullptr;
    const char* tmux = nullptr; // inside tmux
    const char* sty = nullptr;  // inside GNU screen
};

Abilities abilities_for(const Terminal_Environment& environment, const Terminfo* entry);

// Whether a TERM value can name an entry: not empty, not overlong, no path
// separator, no "..", nothing unprintable.
bool terminal_name_usable(std::string_view term);

// The folders searched, in order, from $TERMINFO, $HOME, $TERMINFO_DIRS (an
// empty member standing for the system folders) and the system folders.
std::vector<std::string> terminfo_folders(const char* terminfo, const char* home, const char* terminfo_dirs);

// The entry for `term` from the first folder that holds one (as folder/x/name
// or, as on macOS, folder/78/name); nothing for an unusable name, a missing
// entry or the first one found being damaged.
std::optional<Terminfo> load_terminfo(std::string_view term, const std::vector<std::string>& folders);

} // namespace con
