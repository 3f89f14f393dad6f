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

// The dwControlKeyState bits of Shift, Ctrl and Alt (left and right), as
// Windows defines them; the lock-key bits (Num Lock, Caps Lock, Scroll Lock)
// and the enhanced-key bit are left out, for they say nothing of the click.
constexpr uint32_t Right_Alt_Pressed = 0x1;
constexpr uint32_t Left_Alt_Pressed = 0x2;
constexpr uint32_t Right_Ctrl_Pressed = 0x4;
constexpr uint32_t Left_Ctrl_Pressed = 0x8;
constexpr uint32_t Shift_Pressed = 0x10;
constexpr uint32_t Modifier_Keys =
    Right_Alt_Pressed | Left_Alt_Pressed | Right_Ctrl_Pressed | Left_Ctrl_Pressed | Shift_Pressed;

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
    uint32_t keys = 0;    // dwControlKeyState
};

// Appends the events of one record. The button bits of dwButtonState are the
// ones the console layer uses (left 1, right 2, middle 4), so the state goes
// through as it stands: a press, a move or a double click with the left button
// alone held is what the front end takes as a click, and a release (state 0),
// the right button or two buttons together are not. Nor is a click made with
// Shift, Ctrl or Alt held, as in the terminal back end.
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
        if ((record.flags & (Mouse_Wheeled | Mouse_Hwheeled)) || (record.keys & Modifier_Keys))
            event.buttons |= Other_Mouse;
        out.push_back(event);
        return;
    case Record::Kind::Other:
        return;
    }
}

} // namespace con::win
