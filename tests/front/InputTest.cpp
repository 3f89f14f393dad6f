// The input loop through the in-memory console: what typed keys make of the
// command line and its echo, which keys and clicks run a command, what the
// menu bar's columns mean, and when waiting input is dropped.
#include <functional>

#include "FrontTest.h"

namespace {

using Script = std::function<void(con::MemoryConsole&)>;

std::string without_trailing_spaces(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

// Each script types into the first screen and input then ends, so no command
// runs and the line is left as typed.
TEST_F(Front, TypingBuildsTheLineAndEchoesIt)
{
    struct Case {
        const char* name;
        Script script;
        std::string line;
    } cases[] = {
        {"letters", [](auto& c) { c.type("get"); }, "get"},
        {"upper case is stored in lower case", [](auto& c) { c.type("GeT KEY"); }, "get key"},
        {"a leading space is ignored", [](auto& c) { c.type("  get"); }, "get"},
        {"a second space is ignored", [](auto& c) { c.type("get   key"); }, "get key"},
        {"a trailing space stays", [](auto& c) { c.type("get "); }, "get "},
        {"75 characters at most", [](auto& c) { c.type(std::string(80, 'a')); }, std::string(75, 'a')},
        {"a space at the limit is ignored", [](auto& c) { c.type(std::string(74, 'a') + " bc"); },
         std::string(74, 'a') + " "},
        {"backspace removes the last character", [](auto& c) { c.type("gex").backspace().type("t"); }, "get"},
        {"backspace on an empty line does nothing", [](auto& c) { c.backspace().type("n"); }, "n"},
        {"a space after backspacing to empty is ignored", [](auto& c) { c.type("a").backspace().type(" b"); }, "b"},
        {"enter on an empty line does nothing", [](auto& c) { c.enter().type("x"); }, "x"},
        {"a typed byte 255 is an ignored key", [](auto& c) { c.key(255).type("a").key(255); }, "a"},
        {"punctuation and keys without a character are ignored",
         [](auto& c) { c.type(",.;!-").key(0).key(27).type("a"); }, "a"},
        {"key releases are ignored", [](auto& c) { c.key('a', false).type("b"); }, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        console = con::MemoryConsole();
        c.script(console);
        EXPECT_EQ(play(), 0);
        EXPECT_EQ(typed_line, c.line);
        EXPECT_EQ(console.frames.size(), 1u) << "no command may run";
        ASSERT_FALSE(console.echoes.empty());
        const con::Buffer& shown = console.echoes.back();
        EXPECT_EQ(shown.row_text(15), without_trailing_spaces(" -> " + c.line));
        EXPECT_EQ(shown.cursor_x(), 4 + static_cast<int>(c.line.size()));
        EXPECT_EQ(shown.cursor_y(), 15);
        for (size_t x = 0; x < c.line.size(); ++x)
            EXPECT_EQ(shown.at(4 + static_cast<int>(x), 15).attr, Light);
    }
}

TEST_F(Front, EnterAndDigitsRunCommands)
{
    struct Case {
        const char* name;
        Script script;
        std::string reply;
    } cases[] = {
        {"enter runs the line", [](auto& c) { c.command("n"); }, " Moved north."},
        {"a digit replaces a typed line", [](auto& c) { c.type("get ").key('8'); }, " Moved north."},
        {"a digit still moves at the limit", [](auto& c) { c.type(std::string(80, 'a')).key('8'); }, " Moved north."},
        {"a click replaces a typed line", [](auto& c) { c.type("dro").click(57, 0); }, " Took crowbar."},
        {"2 is south", [](auto& c) { c.key('2'); }, " You can't go south."},
        {"6 is east", [](auto& c) { c.key('6'); }, " You can't go east."},
        {"4 is west", [](auto& c) { c.key('4'); }, " You can't go west."},
        {"9 is north-east", [](auto& c) { c.key('9'); }, " You can't go north-east."},
        {"7 is north-west", [](auto& c) { c.key('7'); }, " You can't go north-west."},
        {"3 is south-east", [](auto& c) { c.key('3'); }, " You can't go south-east."},
        {"1 is south-west", [](auto& c) { c.key('1'); }, " You can't go south-west."},
        {"5 is up", [](auto& c) { c.key('5'); }, " You can't go up."},
        {"0 is down", [](auto& c) { c.key('0'); }, " You can't go down."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        console = con::MemoryConsole();
        c.script(console);
        EXPECT_EQ(play(), 0);
        ASSERT_EQ(console.frames.size(), 2u);
        EXPECT_EQ(message(1), c.reply);
        EXPECT_EQ(player.line, "") << "the reply was shown and emptied";
    }
}

// Every column of the bar: a label's letters give its command, the rest miss.
TEST(MenuBar, EveryColumnHitsItsLabelOrMisses)
{
    struct Label {
        int first, last;
        const char* command;
    } labels[] = {
        {1, 3, "new"},   {6, 9, "save"},  {12, 17, "resume"}, {21, 21, "n"},   {24, 24, "s"},
        {27, 27, "e"},   {30, 30, "w"},   {33, 34, "ne"},     {37, 38, "nw"},  {41, 42, "se"},
        {45, 46, "sw"},  {49, 49, "u"},   {52, 52, "d"},      {56, 58, "get"}, {61, 64, "drop"},
        {68, 72, "score"}, {75, 78, "help"},
    };
    for (int x = -1; x <= 80; ++x) {
        std::string want;
        for (const Label& l : labels)
            if (x >= l.first && x <= l.last)
                want = l.command;
        typed_line = "typed";
        EXPECT_EQ(menu_hit(x), !want.empty()) << "column " << x;
        EXPECT_EQ(typed_line, want.empty() ? "typed" : want) << "column " << x;
    }
}

// A click on any letter of a label does exactly what typing its command does.
TEST_F(Front, ClickOnEveryLabelRunsItsCommand)
{
    for (int x = 0; x < 80; ++x) {
        if (Menu_Text[x] == ' ' || Menu_Text[x] == '|')
            continue;
        SCOPED_TRACE("column " + std::to_string(x));
        SetUp();
        console = con::MemoryConsole();
        console.click(x, 0).key('x'); // the key closes the help screen
        play();
        std::vector<con::Buffer> clicked = console.frames;
        ASSERT_GE(clicked.size(), 2u) << "the click ran no command";

        ASSERT_TRUE(menu_hit(x));
        std::string command = typed_line;
        SetUp();
        console = con::MemoryConsole();
        console.command(command).key('x');
        play();
        ASSERT_EQ(clicked.size(), console.frames.size()) << command;
        for (size_t f = 1; f < clicked.size(); ++f)
            EXPECT_SCREEN(clicked[f], Picture::of(console.frames[f])) << command;
    }
}

TEST_F(Front, ClicksOffTheLabelsOrWithOtherButtonsDoNothing)
{
    struct Case {
        const char* name;
        int x, y;
        uint32_t buttons;
    } cases[] = {
        {"column 0", 0, 0, con::Left_Button},
        {"column 4", 4, 0, con::Left_Button},
        {"column 19, the bar", 19, 0, con::Left_Button},
        {"column 79", 79, 0, con::Left_Button},
        {"the second row", 21, 1, con::Left_Button},
        {"the prompt row", 21, 15, con::Left_Button},
        {"right button", 21, 0, con::Right_Button},
        {"middle button", 21, 0, con::Middle_Button},
        {"two buttons", 21, 0, con::Left_Button | con::Right_Button},
        {"no button (release or plain motion)", 21, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        console = con::MemoryConsole();
        console.click(c.x, c.y, c.buttons);
        EXPECT_EQ(play(), 0);
        EXPECT_EQ(console.frames.size(), 1u);
        EXPECT_EQ(typed_line, "");
    }
}

// Motion with the left button held arrives as a run of left-button events.
TEST_F(Front, DragAlongTheBarRunsEachLabelPassed)
{
    for (int x = 20; x <= 25; ++x)
        console.click(x, 0);
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), 3u);
    EXPECT_EQ(message(1), " Moved north.");
    EXPECT_EQ(message(2), " Moved south.");
    EXPECT_EQ(player.loc, 34u);
}

TEST_F(Front, WaitingInputIsDroppedOnceAfterEachScreen)
{
    // Keys that arrive while a screen is being drawn are lost: "zz" while the
    // first screen is drawn, the pasted drop command while the move is shown.
    // The keys of a line typed quickly or pasted all arrive while no screen is
    // drawn, so none of them is lost.
    console.type_ahead("zz").type("g").type_ahead("et crowbar").enter();
    console.command("n").type_ahead("drop crowbar\r");
    console.command("score");
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), 4u);
    EXPECT_EQ(message(1), " Took crowbar.");
    EXPECT_EQ(message(2), " Moved north.");
    EXPECT_EQ(message(3), " Drop 5 more relics at the start.");
    EXPECT_EQ(player.load, 1u);
    EXPECT_EQ(console.discards, static_cast<int>(console.frames.size()));
}

TEST_F(Front, EndOfInputEndsTheProgramOnAnyScreen)
{
    console.command("help"); // input ends on the help screen
    EXPECT_EQ(play(), 0);
    EXPECT_EQ(console.frames.size(), 2u);

    SetUp();
    console = con::MemoryConsole();
    player.loc = 59;
    console.command("e"); // killed by the cyclops; input ends on the ending screen
    EXPECT_EQ(play(), 0);
    EXPECT_EQ(console.frames.size(), 2u);
    EXPECT_EQ(player.over, Over::Died);
}
