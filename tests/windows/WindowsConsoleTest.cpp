// The Windows back end on a real console: the window it shapes, the cells and
// cursor it copies, and the input records it reads, injected with
// WriteConsoleInputA. Windows builds only; it needs a console, so the Wine
// tests run it in a terminal (tests/windows/console.sh), and where the process
// has none its tests skip.
#ifdef _WIN32

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "Frontend.h"
#include "WindowsConsole.h"
#include "WindowsInput.h"

namespace {

// The names CONIN$ and CONOUT$ reach the console itself even when the standard streams are
// redirected. Both directions are asked for because the tests also write records into the input
// and read cells back from the output. Sharing is needed since the console is already open
// elsewhere in the process.
HANDLE open_device(const char* name)
{
    return CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

// Only the character is filled in; the virtual key and scan codes stay 0, so a test built on this
// record checks translation by character alone.
INPUT_RECORD key(char ch, bool down = true, WORD repeat = 1)
{
    INPUT_RECORD r{};
    r.EventType = KEY_EVENT;
    r.Event.KeyEvent.bKeyDown = down;
    r.Event.KeyEvent.wRepeatCount = repeat;
    r.Event.KeyEvent.uChar.AsciiChar = ch;
    return r;
}

// For a wheel record the high word of buttons carries the turn and the low word the buttons held,
// so the caller packs both into one value.
INPUT_RECORD mouse(SHORT x, SHORT y, DWORD buttons, DWORD flags = 0)
{
    INPUT_RECORD r{};
    r.EventType = MOUSE_EVENT;
    r.Event.MouseEvent.dwMousePosition = {x, y};
    r.Event.MouseEvent.dwButtonState = buttons;
    r.Event.MouseEvent.dwEventFlags = flags;
    return r;
}

INPUT_RECORD focus()
{
    INPUT_RECORD r{};
    r.EventType = FOCUS_EVENT;
    r.Event.FocusEvent.bSetFocus = TRUE;
    return r;
}

const std::string Title = "Skarnwick 1: Duskmere - 1.0";

// The fixture and the console under test use the same two handles. A test can therefore put
// records in at one end and read the window, mode and cells back through plain Windows calls,
// without relying on what the back end says of itself.
class WindowsConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        in_ = open_device("CONIN$");
        out_ = open_device("CONOUT$");
        // The order matters: the mode is asked for only once both handles are valid, and the same
        // call stores it for TearDown. A failure means the handle is no console. A skip here
        // leaves out the test body, but TearDown still runs, so it has to cope with an empty
        // console_ and unopened handles.
        if (in_ == INVALID_HANDLE_VALUE || out_ == INVALID_HANDLE_VALUE || !GetConsoleMode(in_, &found_mode_))
            GTEST_SKIP() << "no console here: run in a terminal";
        // Keys or mouse records left from before the test would otherwise be read ahead of the
        // injected ones.
        FlushConsoleInputBuffer(in_);
        console_ = std::make_unique<con::WindowsConsole>(in_, out_);
    }

    void TearDown() override
    {
        // The back end goes first, while the handles it was given are still open.
        console_.reset();
        if (in_ != INVALID_HANDLE_VALUE) {
            // The mode is put back here as well, so a test that fails before calling restore does
            // not leave the terminal changed for the next one.
            SetConsoleMode(in_, found_mode_);
            CloseHandle(in_);
        }
        if (out_ != INVALID_HANDLE_VALUE)
            CloseHandle(out_);
    }

    void inject(const std::vector<INPUT_RECORD>& records)
    {
        DWORD written = 0;
        ASSERT_TRUE(WriteConsoleInputA(in_, records.data(), static_cast<DWORD>(records.size()), &written));
        ASSERT_EQ(written, records.size());
    }

    CONSOLE_SCREEN_BUFFER_INFO info() const
    {
        CONSOLE_SCREEN_BUFFER_INFO i{};
        GetConsoleScreenBufferInfo(out_, &i);
        return i;
    }

    // The 80 x 21 cells the console holds.
    std::vector<CHAR_INFO> cells() const
    {
        std::vector<CHAR_INFO> all(con::Width * con::Height);
        SMALL_RECT region{0, 0, con::Width - 1, con::Height - 1};
        // The cells arrive row by row, so cell (x, y) is at y * Width + x. The region is
        // inclusive, hence the - 1 on its right and bottom edges.
        ReadConsoleOutputA(out_, all.data(), COORD{con::Width, con::Height}, COORD{0, 0}, &region);
        return all;
    }

    // Empty when the console shows exactly the visible buffer.
    std::string differences() const
    {
        std::string out;
        auto shown = cells();
        for (int y = 0; y < con::Height; ++y)
            for (int x = 0; x < con::Width; ++x) {
                const CHAR_INFO& got = shown[y * con::Width + x];
                const con::Cell& want = console_->screen.at(x, y);
                // Once the text has reached 400 characters nothing more is added, so a wholly
                // wrong screen gives a short message. The result still cannot be empty when a cell
                // differs, because the first difference is always written.
                if ((got.Char.AsciiChar != want.ch || got.Attributes != want.attr) && out.size() < 400)
                    out += "(" + std::to_string(x) + ", " + std::to_string(y) + "): '" + got.Char.AsciiChar +
                           "' " + std::to_string(got.Attributes) + ", want '" + want.ch + "' " +
                           std::to_string(want.attr) + "\n";
            }
        return out;
    }

    // The invalid value, not null, is what CreateFileA answers on failure, so TearDown can use one
    // test for a handle that was never opened and one that failed to open.
    HANDLE in_ = INVALID_HANDLE_VALUE, out_ = INVALID_HANDLE_VALUE;
    DWORD found_mode_ = 0;
    std::unique_ptr<con::WindowsConsole> console_;
};

TEST_F(WindowsConsoleTest, SetupShapesTheWindowAndRestoreGivesTheInputModeBack)
{
    CONSOLE_SCREEN_BUFFER_INFOEX before{};
    // Windows requires the size to be set before the call, or the call fails and the structure
    // stays zeroed.
    before.cbSize = sizeof before;
    GetConsoleScreenBufferInfoEx(out_, &before);

    console_->setup(Title, "Skarnwick 1");

    const auto shaped = info();
    EXPECT_EQ(shaped.dwSize.X, 80);
    EXPECT_EQ(shaped.dwSize.Y, 21);
    EXPECT_EQ(shaped.srWindow.Left, 0);
    EXPECT_EQ(shaped.srWindow.Top, 0);
    // Window edges are inclusive, so 80 columns end at 79 and 21 rows at 20.
    EXPECT_EQ(shaped.srWindow.Right, 79);
    EXPECT_EQ(shaped.srWindow.Bottom, 20);
    EXPECT_EQ(shaped.wAttributes, 3);
    char title[128] = {};
    GetConsoleTitleA(title, sizeof title);
    EXPECT_EQ(std::string(title), Title);
    EXPECT_EQ(GetConsoleOutputCP(), 850u);

    // A console without a colour table of its own (Wine's terminal console)
    // reports every entry as 0; any other must hold the game's colours.
    CONSOLE_SCREEN_BUFFER_INFOEX after{};
    after.cbSize = sizeof after;
    GetConsoleScreenBufferInfoEx(out_, &after);
    bool has_table = false;
    for (COLORREF c : after.ColorTable)
        has_table = has_table || c != 0;
    if (has_table)
        for (int i = 0; i < 16; ++i) {
            // Entries 0 to 3 and 13 to 15 must come from the game's palette; 4 to 12 must be just
            // what the console held before setup.
            const bool ours = i <= 3 || i >= 13;
            const auto& p = con::palette[i];
            EXPECT_EQ(after.ColorTable[i], ours ? RGB(p.r, p.g, p.b) : before.ColorTable[i]) << "colour " << i;
        }

    DWORD mode = 0;
    GetConsoleMode(in_, &mode);
    EXPECT_TRUE(mode & ENABLE_MOUSE_INPUT);
    EXPECT_TRUE(mode & ENABLE_EXTENDED_FLAGS) << "needed for quick edit to be turned off";
    EXPECT_FALSE(mode & ENABLE_QUICK_EDIT_MODE) << "quick edit takes the clicks for selecting text";
    EXPECT_FALSE(mode & ENABLE_VIRTUAL_TERMINAL_INPUT) << "arrows would come as letters";
    EXPECT_FALSE(mode & (ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));

    console_->restore();
    // The second call checks that restoring twice is harmless: the mode must still be the one
    // found in SetUp.
    console_->restore();
    GetConsoleMode(in_, &mode);
    EXPECT_EQ(mode, found_mode_);
}

TEST_F(WindowsConsoleTest, PresentCopiesEveryCellWithItsAttributeAndTheCursor)
{
    console_->setup(Title, "Skarnwick 1");
    con::Buffer& screen = console_->screen;
    for (int y = 0; y < con::Height; ++y)
        for (int x = 0; x < con::Width; ++x)
            screen.at(x, y) = con::Cell{static_cast<char>(33 + (x + 7 * y) % 94), static_cast<uint8_t>(x * 3 + y * 11)};
    screen.set_cursor(17, 9);
    console_->present(con::Frame::Complete);
    EXPECT_EQ(differences(), "");
    EXPECT_EQ(info().dwCursorPosition.X, 17);
    EXPECT_EQ(info().dwCursorPosition.Y, 9);

    // An echo changes a few cells in the middle of what is shown.
    screen.set_attribute(3);
    screen.write("ab");
    console_->present(con::Frame::Echo);
    EXPECT_EQ(differences(), "");
    EXPECT_EQ(info().dwCursorPosition.X, 19);
    // From column 19 the first backspace goes to 18, the space wipes the b and moves on to 19, and
    // the second backspace ends at 18.
    screen.write("\b \b");
    console_->present(con::Frame::Echo);
    EXPECT_EQ(differences(), "");
    EXPECT_EQ(info().dwCursorPosition.X, 18);

    // Text run off the end leaves the cursor below the grid: the console's
    // stays on the last row.
    screen.set_cursor(0, 20);
    screen.write(std::string(100, 'z'));
    console_->present(con::Frame::Complete);
    EXPECT_EQ(differences(), "");
    EXPECT_EQ(info().dwCursorPosition.Y, 20);
}

TEST_F(WindowsConsoleTest, ReadEventTranslatesTheRecordsTheConsoleHolds)
{
    console_->setup(Title, "Skarnwick 1");
    // Six records give six events: the held g counts twice and the focus record not at all. The
    // wheel record carries a turn of 120 in its high word and the left button in its low word,
    // which must not come out as a plain left press.
    inject({key('g', true, 2), focus(), key('g', false), mouse(15, 0, FROM_LEFT_1ST_BUTTON_PRESSED, DOUBLE_CLICK),
            mouse(3, 4, (120u << 16) | FROM_LEFT_1ST_BUTTON_PRESSED, MOUSE_WHEELED), key('\r')});
    con::Event e;
    for (int n = 0; n < 2; ++n) {
        e = console_->read_event();
        EXPECT_EQ(e.type, con::Event::Type::Key);
        EXPECT_TRUE(e.down);
        EXPECT_EQ(e.ch, 'g') << "the repeat count of a held key";
    }
    e = console_->read_event();
    EXPECT_EQ(e.type, con::Event::Type::Key) << "the focus record gives no event";
    EXPECT_FALSE(e.down);
    e = console_->read_event();
    EXPECT_EQ(e.type, con::Event::Type::Mouse);
    EXPECT_EQ(e.x, 15);
    EXPECT_EQ(e.y, 0);
    EXPECT_EQ(e.buttons, con::Left_Button);
    e = console_->read_event();
    EXPECT_EQ(e.type, con::Event::Type::Mouse);
    EXPECT_NE(e.buttons, con::Left_Button) << "a wheel turn is no click";
    e = console_->read_event();
    EXPECT_EQ(e.ch, 13);
}

TEST_F(WindowsConsoleTest, DiscardDropsOnlyWhatIsAlreadyWaiting)
{
    console_->setup(Title, "Skarnwick 1");
    inject({key('a'), key('e', true, 3)});
    EXPECT_EQ(console_->read_event().ch, 'a');
    EXPECT_EQ(console_->read_event().ch, 'e');
    console_->discard_input(); // the two repeats still due go too
    // This key goes in after the discard, so a surviving repeat would be read first and give e
    // instead of c.
    inject({key('c')});
    EXPECT_EQ(console_->read_event().ch, 'c');
}

TEST_F(WindowsConsoleTest, MenuClicksThroughTheFrontEnd)
{
    console_->setup(Title, "Skarnwick 1");
    attach(*console_);
    // Four records must be passed over before the click: the right button, both buttons together,
    // no button, and a left press on row 1. Only the left press on row 0 makes read_key return, so
    // the first result shows that the others were ignored, and the k that nothing was left over.
    inject({mouse(15, 0, RIGHTMOST_BUTTON_PRESSED), mouse(15, 0, FROM_LEFT_1ST_BUTTON_PRESSED | RIGHTMOST_BUTTON_PRESSED),
            mouse(15, 0, 0), mouse(15, 1, FROM_LEFT_1ST_BUTTON_PRESSED), mouse(15, 0, FROM_LEFT_1ST_BUTTON_PRESSED),
            key('k')});
    Key got = read_key(true);
    EXPECT_EQ(got.kind, Key::Click);
    EXPECT_EQ(typed_line, "resume");
    got = read_key(true);
    EXPECT_EQ(got.kind, Key::Typed);
    EXPECT_EQ(got.ch, 'k');
}

} // namespace

#endif
