// The terminal's output encoder: what its bytes draw, checked on a strict
// emulator for random pairs of screens in every colour mode, window shape and
// erase behaviour; the exact bytes of the cheapest cases (nothing, a typed
// key, its erasure); and the colour forms of each mode.
#include <gtest/gtest.h>

#include <random>

#include "Emulator.h"
#include "Encoder.h"

using namespace con;

namespace {

// The attributes the screens use: brown, grey, light grey, the three item
// colours, and the menu bar's black and light grey on grey.
constexpr uint8_t Screen_Attributes[] = {1, 2, 3, 13, 14, 15, 32, 35};

// A screen as the front end leaves it: the prompt's cursor at (4, 15).
Buffer prompt_screen()
{
    Buffer screen;
    screen.set_cursor(0, 15);
    screen.set_attribute(3);
    screen.write(" -> ");
    return screen;
}

// A screen of text spans in random screen colours, some rows left empty.
Buffer random_screen(std::mt19937& random)
{
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Buffer screen;
    for (int y = 0; y < Height; ++y) {
        if (below(3) == 0)
            continue;
        screen.set_cursor(below(Width), y);
        for (int spans = below(6); spans > 0; --spans) {
            screen.set_attribute(Screen_Attributes[below(std::size(Screen_Attributes))]);
            std::string text;
            for (int n = below(20); n > 0; --n)
                text += below(4) == 0 ? ' ' : static_cast<char>('a' + below(26));
            if (screen.cursor_y() == y)
                screen.write(text);
        }
    }
    screen.set_cursor(below(Width), below(Height));
    return screen;
}

// The same screen with a few cells changed: characters, colours alone, or both.
Buffer changed_screen(Buffer screen, std::mt19937& random)
{
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int n = below(40); n > 0; --n) {
        Cell& cell = screen.at(below(Width), below(Height));
        int what = below(3);
        if (what != 1)
            cell.ch = below(3) == 0 ? ' ' : static_cast<char>('A' + below(26));
        if (what != 0)
            cell.attr = Screen_Attributes[below(std::size(Screen_Attributes))];
    }
    screen.set_cursor(below(Width), below(Height));
    return screen;
}

const Terminal_Case terminal_cases[] = {
    {"Direct_80x21", Colours::Direct, true, 80, 21},
    {"Indexed_80x21", Colours::Indexed, true, 80, 21},
    {"Basic_80x21", Colours::Basic, true, 80, 21},
    {"Direct_Centred_101x30", Colours::Direct, true, 101, 30},
    {"Indexed_Centred_120x24", Colours::Indexed, true, 120, 24},
    {"Basic_Wider_By_One_81x22", Colours::Basic, true, 81, 22},
    {"Direct_No_Colour_Erase", Colours::Direct, false, 80, 21},
    {"Indexed_No_Colour_Erase_Centred", Colours::Indexed, false, 96, 25},
    {"Eight_80x21", Colours::Eight, true, 80, 21},
    {"Eight_No_Colour_Erase_Centred", Colours::Eight, false, 100, 24},
    {"Mono_Centred", Colours::Mono, true, 90, 24},
    {"Mono_Without_Column_Or_Row_Moves", Colours::Mono, true, 80, 24, {false, false, true}},
    {"Eight_With_Full_Moves_Only", Colours::Eight, true, 83, 22, {false, false, false}},
};

class Drawn : public ::testing::TestWithParam<Terminal_Case> {
protected:
    Drawn()
        : encoder(GetParam().colours, GetParam().erase_paints, GetParam().moves),
          terminal(GetParam().columns, GetParam().rows, GetParam().erase_paints, GetParam().moves)
    {
        encoder.resize(GetParam().columns, GetParam().rows);
    }

    // Sends the screen and answers what the terminal then shows wrong.
    std::string draw(const Buffer& screen)
    {
        terminal.feed(encoder.frame(screen));
        return terminal.differences(screen, GetParam().colours, encoder.left(), encoder.top());
    }

    Encoder encoder;
    Emulator terminal;
};

// From a terminal found with anything on it, a first screen, then random
// changes to it and random whole new screens, each drawn exactly.
TEST_P(Drawn, RandomScreensAndChanges)
{
    std::mt19937 random(7);
    terminal.scramble(random);
    Buffer screen = random_screen(random);
    ASSERT_EQ(draw(screen), "") << "first screen";
    for (int n = 0; n < 300; ++n) {
        screen = n % 5 == 4 ? random_screen(random) : changed_screen(screen, random);
        ASSERT_EQ(draw(screen), "") << "screen " << n;
    }
}

// A menu label going dark after a move changes its colour alone.
TEST_P(Drawn, ColourAloneChangedIsSent)
{
    Buffer lit = prompt_screen();
    lit.set_cursor(0, 0);
    lit.set_attribute(32);
    lit.write(" New  Save  Resume | N  S  E  W ");
    lit.set_cursor(21, 0);
    lit.set_attribute(35);
    lit.write("N ");
    lit.set_cursor(4, 15);
    ASSERT_EQ(draw(lit), "");
    Buffer dark = lit;
    dark.at(21, 0).attr = 32;
    dark.at(5, 15).attr = 35; // a space: its background shows
    EXPECT_EQ(draw(dark), "");
}

// After the terminal was given back and taken again, all is drawn anew.
TEST_P(Drawn, ForgottenTerminalIsDrawnInFull)
{
    std::mt19937 random(11);
    Buffer screen = random_screen(random);
    ASSERT_EQ(draw(screen), "");
    terminal.scramble(random);
    encoder.forget();
    EXPECT_EQ(draw(screen), "");
}

INSTANTIATE_TEST_SUITE_P(Encoder, Drawn, ::testing::ValuesIn(terminal_cases),
                         [](const auto& info) { return std::string(info.param.name); });

class Bytes : public ::testing::Test {
protected:
    Encoder encoder{Colours::Direct};
};

TEST_F(Bytes, SameScreenSendsNothing)
{
    Buffer screen = prompt_screen();
    encoder.frame(screen);
    EXPECT_EQ(encoder.frame(screen), "");
}

// The terminal's cursor and pen are where the last frame left them, so a key
// typed at the prompt is the one character, and its erasure three bytes.
TEST_F(Bytes, EchoOfATypedKeyIsTheCharacter)
{
    Buffer screen = prompt_screen();
    encoder.frame(screen);
    screen.write("n");
    EXPECT_EQ(encoder.frame(screen), "n");
    screen.write("o");
    EXPECT_EQ(encoder.frame(screen), "o");
    screen.write("\b \b");
    EXPECT_EQ(encoder.frame(screen), "\b \b");
}

// Cleared in the screen's most used colours, then only the text is drawn,
// each run reached by the shortest move.
TEST_F(Bytes, FirstScreenClearsAndDrawsTheText)
{
    Buffer screen;
    screen.set_cursor(2, 1);
    screen.write("ab");
    screen.set_cursor(0, 2);
    screen.set_attribute(3);
    screen.write("c");
    screen.set_cursor(0, 0);
    EXPECT_EQ(encoder.frame(screen), "\x1b[0;38;5;244;48;5;16m\x1b[2J\x1b[2;3Hab\r\n"
                                     "\x1b[38;2;192;192;192mc\x1b[H");
}

TEST_F(Bytes, RowsEmptiedAreErased)
{
    Buffer screen;
    screen.write(std::string(60, 'x'));
    screen.set_cursor(0, 0);
    encoder.frame(screen);
    Buffer cleared;
    cleared.write("xy");
    cleared.set_cursor(0, 0);
    EXPECT_EQ(encoder.frame(cleared), "xy\x1b[K\r"); // overprinting "x" is cheaper than a move
}

struct ColourCase {
    int index;
    const char* direct;
    const char* indexed;
    const char* basic;
    const char* eight;
    const char* mono;
};

// Every palette colour the screens use, in each colour mode, as foreground;
// the 256-colour choices are the nearest entries of the fixed cube and ramp,
// and 24-bit colour uses them where they hold the colour exactly; the basic
// ones keep each colour's hue so the kinds stay apart, never bright black,
// the bright ones bold with 8 colours; without colours what is lit is bold.
// (Their contrast on each palette: ContrastTest.)
TEST(Encoder, PaletteInEachColourMode)
{
    const ColourCase cases[] = {
        {0, "38;5;16", "38;5;16", "30", "30", ""},
        {1, "38;2;158;127;95", "38;5;137", "33", "33", ""},
        {2, "38;5;244", "38;5;244", "37", "37", ""},
        {3, "38;2;192;192;192", "38;5;250", "97", "1;37", "1"},
        {13, "38;2;79;129;189", "38;5;67", "36", "36", "1"},
        {14, "38;2;218;165;32", "38;5;178", "93", "1;33", "1"},
        {15, "38;2;166;78;78", "38;5;131", "91", "1;31", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colour_parameters(c.index, false, Colours::Direct), c.direct) << c.index;
        EXPECT_EQ(colour_parameters(c.index, false, Colours::Indexed), c.indexed) << c.index;
        EXPECT_EQ(colour_parameters(c.index, false, Colours::Basic), c.basic) << c.index;
        EXPECT_EQ(colour_parameters(c.index, false, Colours::Eight), c.eight) << c.index;
        EXPECT_EQ(colour_parameters(c.index, false, Colours::Mono), c.mono) << c.index;
    }
    EXPECT_EQ(colour_parameters(3, true, Colours::Direct), "48;2;192;192;192");
    EXPECT_EQ(colour_parameters(2, true, Colours::Indexed), "48;5;244");
    for (Colours mode : {Colours::Basic, Colours::Eight}) {
        EXPECT_EQ(colour_parameters(2, true, mode), "45"); // the menu bar: no bright background
        EXPECT_EQ(colour_parameters(0, true, mode), "40");
    }
    EXPECT_EQ(colour_parameters(2, true, Colours::Mono), "7");
    EXPECT_EQ(colour_parameters(0, true, Colours::Mono), "");
}

// With 8 colours bold is turned off by a reset, which every terminal has
// (the Linux console keeps it through a plain colour change), and the pen
// after it is set in full; turning bold on adds only its parameter.
TEST(Encoder, BoldEndsWithAReset)
{
    Encoder encoder(Colours::Eight);
    Buffer screen;
    screen.set_attribute(3);
    screen.write("a");
    screen.set_attribute(1);
    screen.write("b");
    screen.set_attribute(14);
    screen.write("c");
    EXPECT_EQ(encoder.frame(screen), "\x1b[0;37;40m\x1b[2J\x1b[H\x1b[1ma\x1b[0;33;40mb\x1b[1mc");
    Encoder mono(Colours::Mono);
    screen.set_cursor(0, 0);
    screen.set_attribute(32);
    screen.write("d");
    screen.set_attribute(35);
    screen.write("e");
    screen.set_attribute(2);
    screen.write("f");
    EXPECT_EQ(mono.frame(screen), "\x1b[0m\x1b[2J\x1b[H\x1b[7md\x1b[1me\x1b[0mf");
}

TEST(Encoder, TerminalFromTheEnvironment)
{
    EXPECT_EQ(colours_for("xterm-256color", "truecolor"), Colours::Direct);
    EXPECT_EQ(colours_for("xterm", "24bit"), Colours::Direct);
    EXPECT_EQ(colours_for(nullptr, "truecolor"), Colours::Direct);
    EXPECT_EQ(colours_for("tmux-256color", nullptr), Colours::Indexed);
    EXPECT_EQ(colours_for("xterm-256color", "yes"), Colours::Indexed);
    EXPECT_EQ(colours_for("xterm", nullptr), Colours::Basic);
    EXPECT_EQ(colours_for("linux", ""), Colours::Basic);

    EXPECT_TRUE(erase_paints_for("xterm-256color", nullptr));
    EXPECT_TRUE(erase_paints_for("linux", nullptr));
    EXPECT_TRUE(erase_paints_for("screen-256color", "/tmp/tmux-0/default,1,0")); // tmux paints
    EXPECT_FALSE(erase_paints_for("screen.xterm-256color", nullptr));             // GNU screen
    EXPECT_FALSE(erase_paints_for("tmux-256color", ""));                          // tmux, or not
}

TEST(Encoder, GameIsCentredInALargerWindow)
{
    Encoder encoder(Colours::Basic);
    EXPECT_EQ(encoder.left(), 0);
    encoder.resize(101, 30);
    EXPECT_EQ(encoder.left(), 10);
    EXPECT_EQ(encoder.top(), 4);
    encoder.resize(81, 22);
    EXPECT_EQ(encoder.left(), 0);
    EXPECT_EQ(encoder.top(), 0);
}

TEST(Encoder, UnprintableCellsAreShownAsQuestionMarks)
{
    Encoder encoder(Colours::Basic);
    Buffer screen;
    encoder.frame(screen);
    screen.set_cursor(3, 4);
    screen.write("\x1b\r\xe9");
    screen.set_cursor(6, 4);
    EXPECT_EQ(encoder.frame(screen), "\x1b[5;4H???");
}

TEST(Encoder, NoteForASmallTerminalIsCentred)
{
    std::string note = Enlarge_Note;
    int column = (60 - static_cast<int>(note.size())) / 2;
    EXPECT_EQ(encode_note(60, 10), "\x1b[0m\x1b[2J\x1b[5;" + std::to_string(column + 1) + "H" + note);
    EXPECT_EQ(encode_note(10, 1), "\x1b[0m\x1b[2J\x1b[H" + note.substr(0, 10));
}

} // namespace
