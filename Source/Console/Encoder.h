// Turning the visible buffer into the bytes a terminal draws: the changed cells
// only, with colour changes where the attribute changes and cursor moves where
// a run of changed cells does not follow on. Pure functions of the screens and
// the colour mode, so every byte can be checked without a terminal.
#pragma once

#include <string>

#include "Console.h"

namespace con {

enum class Colours {
    Basic,    // the 16 colours every colour terminal has
    Indexed,  // the 256-colour palette
    Direct,   // 24-bit colour
};

// From the TERM and COLORTERM variables (either may be null).
Colours colours_for(const char* term, const char* colorterm);

// The SGR parameters of a palette colour as foreground or background, such as
// "38;2;158;127;95", "38;5;137" or "33".
std::string colour_parameters(int index, bool background, Colours mode);

// The bytes that bring a terminal showing `before` to `after`, ending with the
// cursor where `after` has it. With no `before` (a first frame, after a resize
// or a resume) the whole terminal is cleared and every cell drawn.
std::string encode_frame(const Buffer* before, const Buffer& after, Colours mode);

// The note shown on a terminal too small for the game: cleared, with one
// centred line.
std::string encode_note(int columns, int rows);
extern const char* const Enlarge_Note;

} // namespace con
