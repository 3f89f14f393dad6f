// Writing into the cell buffers: the cursor, line breaks, tabs, backspace, the
// wrap at column 80 and text that runs past the last cell.
#include <gtest/gtest.h>

#include "Console.h"

using namespace con;

namespace {

// Writes text into fresh buffers and compares rows, cells and cursor with what is expected. Each
// table case sets a cursor, writes one string and checks the whole screen, while the single tests
// cover what row text cannot show, such as attributes, clearing and clamping. Every test makes its
// own buffer, so their order does not matter. Expected rows carry no trailing spaces, so a blank
// row reads as an empty string. A cursor row equal to Height means that the text has used up the
// last cell.
struct WriteCase {
    const char* name;
    int x, y;           // cursor before writing
    std::string text;
    std::vector<std::pair<int, std::string>> rows; // rows expected to hold text
    int cursor_x, cursor_y;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WriteCase. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class BufferWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(BufferWrite, PlacesTextAndCursor)
{
    const WriteCase& c = GetParam();
    Buffer buffer;
    buffer.set_cursor(c.x, c.y);
    buffer.write(c.text);
    // Goes over all rows, not just the listed ones: a row missing from the case is expected to be
    // empty, so stray text elsewhere fails too.
    for (int y = 0; y < Height; ++y) {
        std::string expected;
        for (auto& [row, text] : c.rows)
            if (row == y)
                expected = text;
        EXPECT_EQ(buffer.row_text(y), expected) << "row " << y;
    }
    EXPECT_EQ(buffer.cursor_x(), c.cursor_x);
    EXPECT_EQ(buffer.cursor_y(), c.cursor_y);
}

// The last of the 80 characters differs from the rest, so a wrap one column early or late shows up
// in the compared rows.
const std::string row80 = std::string(79, 'a') + 'z';

// Tabs go to the next multiple of 8. In StatusLineTabs the first 11 characters end at column 11,
// the tabs lead to 16 and 24, which leaves 13 spaces, and 11 more characters end at 35. In
// BackspaceOneLeft the cursor goes from 6 back to 5, the space overwrites b, and the last
// backspace returns to 5.
INSTANTIATE_TEST_SUITE_P(Cases, BufferWrite, ::testing::Values(
    WriteCase{"Plain", 0, 0, "abc", {{0, "abc"}}, 3, 0},
    WriteCase{"AtCursor", 5, 2, "xy", {{2, "     xy"}}, 7, 2},
    WriteCase{"LineBreakGoesToColumnZero", 4, 1, "ab\ncd", {{1, "    ab"}, {2, "cd"}}, 2, 2},
    WriteCase{"TwoLineBreaksLeaveAnEmptyRow", 0, 0, "a\n\nb", {{0, "a"}, {2, "b"}}, 1, 2},
    WriteCase{"TabFromZeroIsEight", 0, 0, "\tx", {{0, "        x"}}, 9, 0},
    WriteCase{"TabToNextMultiple", 0, 0, "abc\tx", {{0, "abc     x"}}, 9, 0},
    WriteCase{"TabOnAMultipleMovesAFullStop", 0, 0, "abcdefgh\tx", {{0, "abcdefgh        x"}}, 17, 0},
    WriteCase{"StatusLineTabs", 0, 17, " Weight 1/6\t\t Relics 0/5",
              {{17, " Weight 1/6" + std::string(13, ' ') + " Relics 0/5"}}, 35, 17},
    WriteCase{"TabAtEndOfRowWraps", 75, 3, "\tx", {{4, "x"}}, 1, 4},
    WriteCase{"BackspaceOneLeft", 0, 15, " -> ab\b \b", {{15, " -> a"}}, 5, 15},
    WriteCase{"BackspaceStopsAtColumnZero", 0, 1, "\b\bq", {{1, "q"}}, 1, 1},
    WriteCase{"OtherControlCharactersTakeACell", 0, 0, "a\x01\rb\x7f\xe9", {{0, "a\x01\rb\x7f\xe9"}}, 6, 0},
    WriteCase{"FullRowContinuesOnNext", 0, 0, row80 + "b", {{0, row80}, {1, "b"}}, 1, 1},
    WriteCase{"ExactlyFullRowLeavesCursorOnNext", 0, 0, row80, {{0, row80}}, 0, 1},
    WriteCase{"LastCell", 79, 20, "q", {{20, std::string(79, ' ') + "q"}}, 0, Height},
    WriteCase{"PastLastCellDropped", 78, 20, "pqrst\nuv", {{20, std::string(78, ' ') + "pq"}}, 0, Height},
    WriteCase{"LineBreakOnLastRowRunsOff", 0, 20, "a\nb", {{20, "a"}}, 0, Height}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Buffer, FreshBufferIsSpacesInGrey)
{
    Buffer buffer;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            ASSERT_EQ(buffer.at(x, y), (Cell{' ', 2}));
    EXPECT_EQ(buffer.attribute(), 2);
}

// Every cell, the attribute, the cursor and the run-off mark, whatever was
// written before.
TEST(Buffer, ClearedBufferIsANewOne)
{
    Buffer buffer;
    buffer.set_attribute(14);
    // Five characters more than the screen holds, so the run-off mark is really set; otherwise the
    // check after clear would prove nothing.
    buffer.write(std::string(Width * Height + 5, 'x'));
    ASSERT_TRUE(buffer.ran_off());
    buffer.clear();
    const Buffer fresh;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            ASSERT_EQ(buffer.at(x, y), fresh.at(x, y)) << x << ", " << y;
    EXPECT_EQ(buffer.attribute(), fresh.attribute());
    EXPECT_EQ(buffer.cursor_x(), 0);
    EXPECT_EQ(buffer.cursor_y(), 0);
    EXPECT_FALSE(buffer.ran_off());
}

TEST(Buffer, WritesInTheCurrentAttributeIncludingTabSpaces)
{
    Buffer buffer;
    buffer.set_attribute(3);
    buffer.write("a\t");
    buffer.set_attribute(14);
    buffer.write("b");
    EXPECT_EQ(buffer.at(0, 0), (Cell{'a', 3}));
    // The tab starts at column 1 and fills columns 1 to 7 in attribute 3. Column 9 is never
    // written, so it keeps the initial 2.
    for (int x = 1; x < 8; ++x)
        EXPECT_EQ(buffer.at(x, 0), (Cell{' ', 3})) << x;
    EXPECT_EQ(buffer.at(8, 0), (Cell{'b', 14}));
    EXPECT_EQ(buffer.at(9, 0), (Cell{' ', 2}));
}

TEST(Buffer, BackspaceLeavesTheCellAlone)
{
    Buffer buffer;
    // Backspace only moves the cursor; erasing takes a space written over the character.
    buffer.write("ab\b");
    EXPECT_EQ(buffer.row_text(0), "ab");
    EXPECT_EQ(buffer.cursor_x(), 1);
}

TEST(Buffer, CursorIsClamped)
{
    Buffer buffer;
    // Row 99 is clamped to the last row, not to Height, so set_cursor cannot produce the run-off
    // position.
    buffer.set_cursor(-3, 99);
    EXPECT_EQ(buffer.cursor_x(), 0);
    EXPECT_EQ(buffer.cursor_y(), Height - 1);
    buffer.set_cursor(200, -1);
    EXPECT_EQ(buffer.cursor_x(), Width - 1);
    EXPECT_EQ(buffer.cursor_y(), 0);
}

// A long text from the middle of the screen must fill to the last cell and
// stop; the cells of a neighbouring buffer stay untouched.
TEST(Buffer, RunawayTextNeverWritesOutside)
{
    struct Pair {
        Buffer first, second;
    } pair;
    pair.first.set_cursor(10, 14);
    // From column 10 of row 14 only 550 cells remain, so most of the 5000 characters are dropped.
    // The tabs, line breaks and backspace that follow must not bring the cursor back onto the
    // screen.
    pair.first.write(std::string(5000, 'x') + "\t\t\n\n\b");
    EXPECT_EQ(pair.first.cursor_y(), Height);
    EXPECT_EQ(pair.first.at(Width - 1, Height - 1).ch, 'x');
    EXPECT_EQ(pair.first.row_text(13), "");
    EXPECT_EQ(pair.first.row_text(14), std::string(10, ' ') + std::string(70, 'x'));
    for (int y = 0; y < Height; ++y)
        EXPECT_EQ(pair.second.row_text(y), "") << y;
    // A cursor moved back in again writes as before.
    pair.first.set_cursor(0, 0);
    pair.first.write("ok");
    EXPECT_EQ(pair.first.row_text(0), "ok");
}

} // namespace
