// The in-memory console that the screen and input tests drive: its script,
// its record of frames, and flip.
#include <gtest/gtest.h>

#include "MemoryConsole.h"

using namespace con;

namespace {

TEST(MemoryConsole, ReadsTheScriptInOrderThenEnds)
{
    MemoryConsole console;
    // Each call adds to the script and returns the console, so this one line queues six events:
    // four keys and two clicks. A click without a named button is a left one.
    console.type("aB").enter().backspace().click(21, 0).click(3, 0, Right_Button);
    std::vector<Event> got;
    for (int i = 0; i < 6; ++i)
        got.push_back(console.read_event());
    EXPECT_EQ(got[0].ch, 'a');
    EXPECT_EQ(got[1].ch, 'B');
    EXPECT_EQ(got[2].ch, 13);
    EXPECT_EQ(got[3].ch, 8);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(got[i].type, Event::Type::Key);
        EXPECT_TRUE(got[i].down);
    }
    EXPECT_EQ(got[4].type, Event::Type::Mouse);
    EXPECT_EQ(got[4].x, 21);
    EXPECT_EQ(got[4].y, 0);
    EXPECT_EQ(got[4].buttons, Left_Button);
    EXPECT_EQ(got[5].buttons, Right_Button);
    EXPECT_EQ(got[5].x, 3);
    EXPECT_EQ(console.read_event().type, Event::Type::End);
    // Reading past the end keeps answering End, so a loop that reads once more does not hang or
    // see old input.
    EXPECT_EQ(console.read_event().type, Event::Type::End);
}

TEST(MemoryConsole, DiscardDropsOnlyKeysTypedAhead)
{
    MemoryConsole console;
    // Two ways to queue keys: those from type_ahead are lost at the next discard, those from type
    // stand for keys pressed after it and survive.
    console.type_ahead("zz").type("n");
    console.discard_input();
    EXPECT_EQ(console.discards, 1);
    EXPECT_EQ(console.read_event().ch, 'n');
    console.type("x");
    console.discard_input();
    EXPECT_EQ(console.read_event().ch, 'x');
}

TEST(MemoryConsole, FlipCopiesBackAndRecordsTheFrame)
{
    MemoryConsole console;
    // The two buffers get different attributes, 32 and 3, so the checks after the flip can tell
    // which one was kept.
    console.back.set_attribute(32);
    console.back.write("menu");
    console.back.set_cursor(4, 15);
    console.screen.set_attribute(3);
    console.flip();
    ASSERT_EQ(console.frames.size(), 1u);
    EXPECT_EQ(console.frames[0].at(0, 0), (Cell{'m', 32}));
    EXPECT_EQ(console.screen.cursor_x(), 4);
    EXPECT_EQ(console.screen.cursor_y(), 15);
    EXPECT_EQ(console.screen.attribute(), 3); // the visible buffer keeps its own attribute

    // The echo goes to the visible buffer only, and is recorded on its own.
    console.screen.write("n");
    console.present(Frame::Echo);
    ASSERT_EQ(console.echoes.size(), 1u);
    // The echo lands at (4, 15) because the flip copied the cursor there, and in colour 3 because
    // the attribute was not copied.
    EXPECT_EQ(console.echoes[0].at(4, 15), (Cell{'n', 3}));
    // The recorded frame is a copy of its own: writing to the visible buffer later does not change
    // it.
    EXPECT_EQ(console.frames[0].at(4, 15).ch, ' ');
    EXPECT_EQ(console.back.at(4, 15).ch, ' ');
    // One line for each of the 21 rows with trailing spaces removed: "menu", then 20 empty ones.
    EXPECT_EQ(screen_text(console.frames[0]), "menu\n" + std::string(20, '\n'));
}

} // namespace
