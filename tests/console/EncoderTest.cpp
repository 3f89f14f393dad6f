// The terminal's output encoder: exact bytes for a frame given the screen the
// terminal shows and the new one. Only changed cells are sent, colours only
// where the attribute changes, cursor moves only where a run breaks.
#include <gtest/gtest.h>

#include "Encoder.h"

using namespace con;

namespace {

const std::string Grey = "\x1b[38;2;128;128;128;48;2;0;0;0m";     // attribute 2
const std::string LightGrey = "\x1b[38;2;192;192;192;48;2;0;0;0m"; // attribute 3

// A screen as the front end leaves it: the prompt's cursor at (4, 15).
Buffer prompt_screen()
{
    Buffer screen;
    screen.set_cursor(0, 15);
    screen.set_attribute(3);
    screen.write(" -> ");
    return screen;
}

std::string frame(const Buffer& before, const Buffer& after)
{
    return encode_frame(&before, after, Colours::Direct);
}

TEST(Encoder, SameScreenSendsNothing)
{
    Buffer screen = prompt_screen();
    EXPECT_EQ(frame(screen, screen), "");
}

TEST(Encoder, OneChangedCellIsOneMoveAndTheCharacter)
{
    Buffer before = prompt_screen();
    Buffer after = before;
    after.set_cursor(30, 7);
    after.write("q");
    after.set_cursor(4, 15);
    EXPECT_EQ(frame(before, after), "\x1b[8;31H" + LightGrey + "q\x1b[16;5H");
}

// The terminal's cursor is where the previous frame left it, so a typed key
// at the prompt needs no move before it and none after it.
TEST(Encoder, EchoOfATypedKeyNeedsNoMove)
{
    Buffer before = prompt_screen();
    Buffer after = before;
    after.write("n");
    EXPECT_EQ(frame(before, after), LightGrey + "n");
    Buffer erased = after;
    erased.write("\b \b");
    EXPECT_EQ(frame(after, erased), "\x1b[16;5H" + LightGrey + " \x1b[16;5H");
}

TEST(Encoder, RunOfChangedCellsIsOneMove)
{
    Buffer before = prompt_screen();
    Buffer after = before;
    after.set_cursor(10, 2);
    after.write("abc");
    after.set_cursor(20, 2);
    after.write("de");
    after.set_cursor(4, 15);
    EXPECT_EQ(frame(before, after), "\x1b[3;11H" + LightGrey + "abc\x1b[3;21Hde\x1b[16;5H");
}

// After the last column the cursor's place is unknown, so the next row starts
// with a move even when its first cell changed too.
TEST(Encoder, RunsDoNotCrossRows)
{
    Buffer before;
    Buffer after;
    after.set_cursor(78, 0);
    after.write("abcd");
    after.set_cursor(4, 15);
    EXPECT_EQ(frame(before, after), "\x1b[1;79H" + Grey + "ab\x1b[2;1Hcd\x1b[16;5H");
}

TEST(Encoder, ColourOnlyWhereTheAttributeChanges)
{
    Buffer before;
    Buffer after;
    after.set_attribute(32); // menu bar: black on grey
    after.write("ab");
    after.set_attribute(35); // a lit label: light grey on grey
    after.write("N");
    after.set_attribute(32);
    after.write("c");
    after.set_attribute(14); // gold on black
    after.write("d");
    after.set_cursor(0, 0);
    EXPECT_EQ(frame(before, after), "\x1b[38;2;0;0;0;48;2;128;128;128mab"
                                    "\x1b[38;2;192;192;192mN\x1b[38;2;0;0;0mc"
                                    "\x1b[38;2;218;165;32;48;2;0;0;0md\x1b[1;1H");
}

// The same attribute across a move needs no new colour.
TEST(Encoder, ColourCarriesAcrossMoves)
{
    Buffer before;
    Buffer after;
    after.set_attribute(1);
    after.set_cursor(0, 1);
    after.write("a");
    after.set_cursor(5, 3);
    after.write("b");
    after.set_cursor(0, 0);
    EXPECT_EQ(frame(before, after), "\x1b[2;1H\x1b[38;2;158;127;95;48;2;0;0;0ma\x1b[4;6Hb\x1b[1;1H");
}

struct ColourCase {
    int index;
    const char* direct;
    const char* indexed;
    const char* basic;
};

// Every palette colour the screens use, in each colour mode, as foreground;
// the 256-colour choices are the nearest entries of the fixed cube and ramp,
// the basic ones keep each colour's hue so the kinds stay apart.
TEST(Encoder, PaletteInEachColourMode)
{
    const ColourCase cases[] = {
        {0, "38;2;0;0;0", "38;5;16", "30"},
        {1, "38;2;158;127;95", "38;5;137", "33"},
        {2, "38;2;128;128;128", "38;5;244", "90"},
        {3, "38;2;192;192;192", "38;5;250", "37"},
        {13, "38;2;79;129;189", "38;5;67", "94"},
        {14, "38;2;218;165;32", "38;5;178", "93"},
        {15, "38;2;166;78;78", "38;5;131", "31"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colour_parameters(c.index, false, Colours::Direct), c.direct) << c.index;
        EXPECT_EQ(colour_parameters(c.index, false, Colours::Indexed), c.indexed) << c.index;
        EXPECT_EQ(colour_parameters(c.index, false, Colours::Basic), c.basic) << c.index;
    }
    EXPECT_EQ(colour_parameters(2, true, Colours::Direct), "48;2;128;128;128");
    EXPECT_EQ(colour_parameters(2, true, Colours::Indexed), "48;5;244");
    EXPECT_EQ(colour_parameters(2, true, Colours::Basic), "100");
    EXPECT_EQ(colour_parameters(0, true, Colours::Basic), "40");
}

TEST(Encoder, ColourModeFromTheEnvironment)
{
    EXPECT_EQ(colours_for("xterm-256color", "truecolor"), Colours::Direct);
    EXPECT_EQ(colours_for("xterm", "24bit"), Colours::Direct);
    EXPECT_EQ(colours_for(nullptr, "truecolor"), Colours::Direct);
    EXPECT_EQ(colours_for("tmux-256color", nullptr), Colours::Indexed);
    EXPECT_EQ(colours_for("xterm-256color", "yes"), Colours::Indexed);
    EXPECT_EQ(colours_for("xterm", nullptr), Colours::Basic);
    EXPECT_EQ(colours_for("linux", ""), Colours::Basic);
}

TEST(Encoder, ModesGiveTheirOwnSequencesInAFrame)
{
    Buffer before;
    Buffer after;
    after.set_attribute(15);
    after.write("x");
    EXPECT_EQ(encode_frame(&before, after, Colours::Indexed), "\x1b[38;5;131;48;5;16mx");
    EXPECT_EQ(encode_frame(&before, after, Colours::Basic), "\x1b[31;40mx");
}

// A full redraw (first frame, resize, resume) clears the terminal and draws
// all 1680 cells, each row from its own move, ending at the cursor.
TEST(Encoder, FullRedraw)
{
    Buffer screen = prompt_screen();
    screen.set_cursor(0, 0);
    screen.set_attribute(32);
    screen.write(std::string(Width, 'm'));
    screen.set_cursor(4, 15);
    std::string expected = "\x1b[0m\x1b[2J";
    for (int y = 0; y < Height; ++y) {
        expected += "\x1b[" + std::to_string(y + 1) + ";1H";
        if (y == 0)
            expected += "\x1b[38;2;0;0;0;48;2;128;128;128m" + std::string(Width, 'm');
        else if (y == 1)
            expected += "\x1b[38;2;128;128;128;48;2;0;0;0m" + std::string(Width, ' ');
        else if (y == 15)
            expected += "\x1b[38;2;192;192;192m -> \x1b[38;2;128;128;128m" + std::string(Width - 4, ' ');
        else
            expected += std::string(Width, ' ');
    }
    expected += "\x1b[16;5H";
    EXPECT_EQ(encode_frame(nullptr, screen, Colours::Direct), expected);
}

TEST(Encoder, UnprintableCellsAreShownAsQuestionMarks)
{
    Buffer before;
    Buffer after;
    after.set_cursor(3, 4);
    after.write("\x1b\r\xe9");
    after.set_cursor(0, 0);
    EXPECT_EQ(frame(before, after), "\x1b[5;4H" + Grey + "???\x1b[1;1H");
}

TEST(Encoder, NoteForASmallTerminalIsCentred)
{
    std::string note = Enlarge_Note;
    int column = (60 - static_cast<int>(note.size())) / 2;
    EXPECT_EQ(encode_note(60, 10), "\x1b[0m\x1b[2J\x1b[5;" + std::to_string(column + 1) + "H" + note);
    EXPECT_EQ(encode_note(10, 1), "\x1b[0m\x1b[2J\x1b[1;1H" + note.substr(0, 10));
}

} // namespace
