// The plain console's contract: key bytes in through the decoder, and for each
// complete screen exactly 21 lines with trailing spaces removed and a form-feed
// line out; nothing else, End once the input has run out, and the end of the
// program once the output cannot be written.
#include <gtest/gtest.h>

#include <sstream>

#include "PlainConsole.h"

using namespace con;

namespace {

TEST(PlainConsole, WritesEachCompleteScreenAndNothingElse)
{
    std::istringstream in;
    std::ostringstream out;
    PlainConsole console(in, out);
    console.setup("Skarnwick 1: Duskmere - 1.0", "Skarnwick 1");
    console.back.set_attribute(32);
    console.back.write(" New  Save   ");
    console.back.set_cursor(0, 3);
    console.back.set_attribute(3);
    console.back.write(" Cemetery\t end  ");
    console.back.set_cursor(79, 20);
    console.back.write("z");
    console.flip();
    EXPECT_EQ(out.str(), " New  Save\n\n\n Cemetery        end\n" + std::string(16, '\n') +
                             std::string(79, ' ') + "z\n\f\n");

    // Echoes, the pause and discarding write nothing.
    out.str("");
    console.screen.write("x\b \b");
    console.present(Frame::Echo);
    console.pause();
    console.discard_input();
    EXPECT_EQ(out.str(), "");

    console.screen = Buffer();
    console.present(Frame::Complete);
    EXPECT_EQ(out.str(), std::string(21, '\n') + "\f\n");
}

// A screen that cannot be written ends the program at once with a one-line
// report: nobody would see the game going on.
TEST(PlainConsole, UnwritableOutputEndsTheProgram)
{
    EXPECT_EXIT(
        {
            std::istringstream in("score\n");
            std::ostream out(nullptr); // every write fails
            PlainConsole console(in, out);
            console.setup("Skarnwick 1: Duskmere - 1.0", "Skarnwick 1");
            console.flip();
        },
        ::testing::ExitedWithCode(PlainConsole::Output_Failed),
        "^Skarnwick 1: cannot write to standard output");
}

std::vector<Event> read_all(const std::string& input)
{
    std::istringstream in(input);
    std::ostringstream out;
    PlainConsole console(in, out);
    std::vector<Event> events;
    for (;;) {
        events.push_back(console.read_event());
        if (events.back().type == Event::Type::End)
            break;
    }
    EXPECT_EQ(console.read_event().type, Event::Type::End); // and stays ended
    EXPECT_EQ(out.str(), "");
    return events;
}

TEST(PlainConsole, ReadsKeysByteByByteThenEnds)
{
    auto events = read_all("Go n\n\r\x7f\b\xff\x1b[A\x1b[<0;22;1Mz\x1b");
    const uint8_t keys[] = {'G', 'o', ' ', 'n', 13, 13, 8, 8, 255, 0};
    ASSERT_EQ(events.size(), std::size(keys) + 4);
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(events[i].type, Event::Type::Key) << i;
        EXPECT_TRUE(events[i].down) << i;
        EXPECT_EQ(events[i].ch, keys[i]) << i;
    }
    const Event& click = events[10];
    EXPECT_EQ(click.type, Event::Type::Mouse);
    EXPECT_EQ(click.x, 21);
    EXPECT_EQ(click.y, 0);
    EXPECT_EQ(click.buttons, Left_Button);
    EXPECT_EQ(events[11].ch, 'z');
    // The ESC left open at the end of input is a key of its own.
    EXPECT_EQ(events[12].type, Event::Type::Key);
    EXPECT_EQ(events[12].ch, 0);
    EXPECT_EQ(events[13].type, Event::Type::End);
}

TEST(PlainConsole, EmptyInputEndsAtOnce)
{
    auto events = read_all("");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Event::Type::End);
}

// Nothing beyond the key that is needed is taken from the stream, so another
// reader of the same input (or a driver waiting for the screen) sees the rest.
TEST(PlainConsole, ReadsNoFurtherThanTheKey)
{
    std::istringstream in("ab");
    std::ostringstream out;
    PlainConsole console(in, out);
    EXPECT_EQ(console.read_event().ch, 'a');
    EXPECT_EQ(in.rdbuf()->sgetc(), 'b');
}

} // namespace
