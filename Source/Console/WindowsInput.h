// Turning Windows console input records into console events. The record is
// mirrored in a small struct of our own, so that the rules (which keys give a
// character, what a mouse event carries) build and are tested on every
// platform; the Windows back end only copies each INPUT_RECORD into it.
#pragma once

#include <cstdint>
#include <vector>

#include "Console.h"

namespace con::win {

// The dwEventFlags bits of a mouse record, as Windows defines them.
constexpr uint32_t Mouse_Moved = 0x1;
constexpr uint32_t Double_Click = 0x2;
constexpr uint32_t Mouse_Wheeled = 0x4;
constexpr uint32_t Mouse_Hwheeled = 0x8;

struct Record {
    enum class Kind { Key, Mouse, Other }; // Other: focus, menu, buffer size
    Kind kind = Kind::Other;
    // Key
    bool key_down = false;
    uint16_t repeat = 1; // wRepeatCount: a held key may come as one record
    uint8_t ch = 0;      // uChar.AsciiChar, 0 for keys without a character
    // Mouse
    int x = 0, y = 0;     // dwMousePosition: column and row
    uint32_t buttons = 0; // dwButtonState
    uint32_t flags = 0;   // dwEventFlags
};

// Appends the events of one record. The button bits of dwButtonState are the
// ones the console layer uses (left 1, right 2, middle 4), so the state goes
// through as it stands: a press, a move or a double click with the left button
// alone held is what the front end takes as a click, and a release (state 0),
// the right button or two buttons together are not.
inline void translate(const Record& record, std::vector<Event>& out)
{
    static_assert(Left_Button == 1 && Right_Button == 2 && Middle_Button == 4);
    Event event;
    switch (record.kind) {
    case Record::Kind::Key:
        event.type = Event::Type::Key;
        event.down = record.key_down;
        event.ch = record.ch;
        if (!record.key_down) {
            out.push_back(event);
            return;
        }
        for (int n = 0; n < (record.repeat ? record.repeat : 1); ++n)
            out.push_back(event);
        return;
    case Record::Kind::Mouse:
        event.type = Event::Type::Mouse;
        event.x = record.x;
        event.y = record.y;
        event.buttons = record.buttons;
        // A wheel turn keeps its delta in the high word and may come with the
        // left button held: either way it is no click.
        if (record.flags & (Mouse_Wheeled | Mouse_Hwheeled))
            event.buttons |= Other_Mouse;
        out.push_back(event);
        return;
    case Record::Kind::Other:
        return;
    }
}

} // namespace con::win
