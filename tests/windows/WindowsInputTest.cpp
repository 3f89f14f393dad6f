// Windows console input records as the game sees them: the events each record
// becomes, and, through the front end's read_key, which mouse records are menu
// clicks. Wine's terminal console passes no mouse records at all, so this is
// where the button rules are checked; it runs natively and under Wine.
#include <gtest/gtest.h>

#include <vector>

#include "Frontend.h"
#include "MemoryConsole.h"
#include "WindowsInput.h"

namespace {

using con::win::Record;

// Record is the back end's own type, not the INPUT_RECORD of Windows, which is what lets these
// tests build and run natively.
Record key(uint8_t ch, bool down = true, uint16_t repeat = 1)
{
    Record r;
    r.kind = Record::Kind::Key;
    r.key_down = down;
    r.ch = ch;
    r.repeat = repeat;
    return r;
}

// The keys argument holds the Shift, Ctrl, Alt and lock bits in force at the time of the mouse
// record, kept apart from flags, which tells a move, double click or wheel turn.
Record mouse(int x, int y, uint32_t buttons, uint32_t flags = 0, uint32_t keys = 0)
{
    Record r;
    r.kind = Record::Kind::Mouse;
    r.x = x;
    r.y = y;
    r.buttons = buttons;
    r.flags = flags;
    r.keys = keys;
    return r;
}

// Starts from an empty list, so its size is the number of events this one record gave.
std::vector<con::Event> events_of(const Record& record)
{
    std::vector<con::Event> out;
    con::win::translate(record, out);
    return out;
}

} // namespace

// The rule behind the table: a press gives as many events as its repeat count, but at least one,
// while a release gives exactly one whatever its count. Character 0 still makes an event, so keys
// without a character are not lost at this stage.
TEST(WindowsInput, KeyRecordsGiveTheirCharacter)
{
    struct Case {
        const char* name;
        Record record;
        size_t count;
        bool down;
        // Unsigned to match the expected event: held in a signed char, 0xE9 would be -23 and the
        // comparison would fail.
        uint8_t ch;
    } cases[] = {
        {"a letter", key('g'), 1, true, 'g'},
        {"Enter", key(13), 1, true, 13},
        {"Backspace", key(8), 1, true, 8},
        {"Shift, an arrow, a function key", key(0), 1, true, 0},
        {"a byte above 127 stays unsigned", key(0xE9), 1, true, 0xE9},
        {"a release", key('g', false), 1, false, 'g'},
        {"a held key coming as one record repeats", key('e', true, 3), 3, true, 'e'},
        {"a repeat count of 0 is still one press", key('e', true, 0), 1, true, 'e'},
        {"a release is never repeated", key('e', false, 3), 1, false, 'e'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto events = events_of(c.record);
        // Fatal, because the checks below loop over the events and would pass without looking at
        // anything if the list were empty.
        ASSERT_EQ(events.size(), c.count);
        for (const con::Event& e : events) {
            EXPECT_EQ(e.type, con::Event::Type::Key);
            EXPECT_EQ(e.down, c.down);
            EXPECT_EQ(e.ch, c.ch);
        }
    }
    EXPECT_TRUE(events_of(Record{}).empty()) << "focus, menu and buffer-size records give no event";
}

// The double-click flag leaves position and buttons untouched, and the right button is reported
// too: deciding which presses count as clicks is left to read_key.
TEST(WindowsInput, MouseRecordsKeepPositionAndButtons)
{
    auto events = events_of(mouse(33, 7, con::Right_Button, con::win::Double_Click));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, con::Event::Type::Mouse);
    EXPECT_EQ(events[0].x, 33);
    EXPECT_EQ(events[0].y, 7);
    EXPECT_EQ(events[0].buttons, con::Right_Button);
}

// Each script of records is read by the front end with clicks accepted, and a
// key 'z' after it marks where the records ran out: the result is the commands
// the clicks gave, in order.
class WindowsClicks : public ::testing::Test {
protected:
    void SetUp() override { attach(console); }

    std::vector<std::string> commands(const std::vector<Record>& records)
    {
        // Assigning over the member drops events left from an earlier script but keeps the same
        // object, the one SetUp attached to the front end.
        console = con::MemoryConsole();
        for (const Record& record : records)
            for (const con::Event& event : events_of(record))
                console.push(event);
        // The marker must be pushed last, since the loop below leaves only on a typed key.
        console.key('z');
        std::vector<std::string> out;
        for (;;) {
            Key got = read_key(true);
            if (got.kind == Key::Typed) {
                // Not an ASSERT, since those need a function returning void. A stray key therefore
                // fails the test and still ends the script.
                EXPECT_EQ(got.ch, 'z') << "a mouse record gave a key";
                return out;
            }
            // Taken before the next read_key, which may put another command in typed_line.
            out.push_back(typed_line);
        }
    }

    con::MemoryConsole console;
};

// A click needs the buttons to be exactly the left one, row 0, a column under a label, and no
// Shift, Ctrl or Alt. Double clicks and moves with the button held count, wheel turns do not. Lock
// keys and the enhanced-key bit must be ignored, or the menu would stop working whenever Num Lock
// is on.
TEST_F(WindowsClicks, OnlyTheLeftButtonAloneOnALabelClicks)
{
    using con::win::Double_Click, con::win::Mouse_Moved, con::win::Mouse_Wheeled;
    using con::win::Left_Alt_Pressed, con::win::Left_Ctrl_Pressed, con::win::Right_Alt_Pressed,
        con::win::Right_Ctrl_Pressed, con::win::Shift_Pressed;
    constexpr uint32_t Left = con::Left_Button, Right = con::Right_Button, Middle = con::Middle_Button;
    struct Case {
        const char* name;
        Record record;
        // Empty where the record must be ignored, so that only the closing z is read.
        std::vector<std::string> commands;
    } cases[] = {
        {"a left press on N", mouse(21, 0, Left), {"n"}},
        {"a left press on any letter of Resume", mouse(15, 0, Left), {"resume"}},
        {"a double click", mouse(62, 0, Left, Double_Click), {"drop"}},
        {"a move with the left button held", mouse(76, 0, Left, Mouse_Moved), {"help"}},
        {"the release", mouse(21, 0, 0), {}},
        {"a move with no button", mouse(21, 0, 0, Mouse_Moved), {}},
        {"the right button", mouse(21, 0, Right), {}},
        {"left and right together", mouse(21, 0, Left | Right), {}},
        {"left and middle together", mouse(21, 0, Left | Middle), {}},
        {"the fourth button", mouse(21, 0, 8), {}},
        {"a wheel turn with the left button held", mouse(21, 0, 0x00780000 | Left, Mouse_Wheeled), {}},
        {"column 0", mouse(0, 0, Left), {}},
        {"column 4", mouse(4, 0, Left), {}},
        {"the bar at column 19", mouse(19, 0, Left), {}},
        {"column 79", mouse(79, 0, Left), {}},
        {"beyond the bar", mouse(80, 0, Left), {}},
        {"a label's column on row 1", mouse(21, 1, Left), {}},
        {"with Shift held", mouse(21, 0, Left, 0, Shift_Pressed), {}},
        {"with the left Ctrl held", mouse(21, 0, Left, 0, Left_Ctrl_Pressed), {}},
        {"with the right Ctrl held", mouse(21, 0, Left, 0, Right_Ctrl_Pressed), {}},
        {"with the left Alt held", mouse(21, 0, Left, 0, Left_Alt_Pressed), {}},
        {"with the right Alt (AltGr) held", mouse(21, 0, Left, 0, Right_Alt_Pressed), {}},
        {"a move with Shift and the left button held", mouse(76, 0, Left, Mouse_Moved, Shift_Pressed), {}},
        {"with Num Lock, Caps Lock and Scroll Lock on", mouse(21, 0, Left, 0, 0x20 | 0x80 | 0x40), {"n"}},
        {"with the enhanced-key bit", mouse(21, 0, Left, 0, 0x100), {"n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commands({c.record}), c.commands);
    }
}

TEST_F(WindowsClicks, DraggingAlongTheBarRunsEachLabelPassed)
{
    // Every record on a label counts, so the two letters of NE give it twice.
    std::vector<Record> drag{mouse(20, 0, con::Left_Button)};
    // With the press at column 20 this makes sixteen records with the button held, of which six
    // fall on labels; the gaps between labels give nothing.
    for (int x = 21; x <= 35; ++x)
        drag.push_back(mouse(x, 0, con::Left_Button, con::win::Mouse_Moved));
    drag.push_back(mouse(35, 0, 0)); // let go
    // With the button up, a further move along the bar must add no command.
    drag.push_back(mouse(37, 0, 0, con::win::Mouse_Moved));
    EXPECT_EQ(commands(drag), (std::vector<std::string>{"n", "s", "e", "w", "ne", "ne"}));
}
