// The Windows console back end. The window is shaped once (80 x 21, no
// scrollback, the game's colour table, code page 850, the title, no resizing
// frame or maximise box) and, as on any console the game takes over, that
// shape stays when it ends. Only the input mode, which the game has to change
// to see mouse clicks at all, is given back on every way out.
#include "WindowsConsole.h"

#include <algorithm>
#include <atomic>

#include "WindowsInput.h"

namespace con {

static_assert(MOUSE_MOVED == win::Mouse_Moved && DOUBLE_CLICK == win::Double_Click &&
              MOUSE_WHEELED == win::Mouse_Wheeled && MOUSE_HWHEELED == win::Mouse_Hwheeled);
static_assert(FROM_LEFT_1ST_BUTTON_PRESSED == Left_Button && RIGHTMOST_BUTTON_PRESSED == Right_Button &&
              FROM_LEFT_2ND_BUTTON_PRESSED == Middle_Button);

namespace {

// The input mode as found, for restore() and for the Ctrl-C handler, which
// runs on a thread of its own.
HANDLE saved_in = nullptr;
DWORD saved_mode = 0;
std::atomic<bool> mode_taken{false};

void give_back_input_mode()
{
    if (mode_taken.exchange(false))
        SetConsoleMode(saved_in, saved_mode);
}

BOOL WINAPI on_control(DWORD)
{
    give_back_input_mode();
    return FALSE; // and let the default handler end the process
}

win::Record mirror(const INPUT_RECORD& record)
{
    win::Record out;
    if (record.EventType == KEY_EVENT) {
        const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
        out.kind = win::Record::Kind::Key;
        out.key_down = key.bKeyDown;
        out.repeat = key.wRepeatCount;
        out.ch = static_cast<uint8_t>(key.uChar.AsciiChar);
    } else if (record.EventType == MOUSE_EVENT) {
        const MOUSE_EVENT_RECORD& mouse = record.Event.MouseEvent;
        out.kind = win::Record::Kind::Mouse;
        out.x = mouse.dwMousePosition.X;
        out.y = mouse.dwMousePosition.Y;
        out.buttons = mouse.dwButtonState;
        out.flags = mouse.dwEventFlags;
        out.keys = mouse.dwControlKeyState;
    }
    return out;
}

} // namespace

WindowsConsole::WindowsConsole(HANDLE in, HANDLE out) : in_(in), out_(out) {}

WindowsConsole::~WindowsConsole()
{
    restore();
}

// Mouse records reach the program only with quick edit off, and arrows must
// come as key records rather than as escape sequences whose letters would
// reach the command line. Ctrl-C is left to the system, which ends the
// program after the handler has given the mode back.
void WindowsConsole::take_input_mode()
{
    DWORD mode = 0;
    if (!GetConsoleMode(in_, &mode))
        return;
    saved_in = in_;
    saved_mode = mode;
    mode_taken = true;
    SetConsoleCtrlHandler(on_control, TRUE);
    mode |= ENABLE_EXTENDED_FLAGS | ENABLE_MOUSE_INPUT | ENABLE_PROCESSED_INPUT;
    mode &= ~(ENABLE_QUICK_EDIT_MODE | ENABLE_VIRTUAL_TERMINAL_INPUT | ENABLE_LINE_INPUT |
              ENABLE_ECHO_INPUT | ENABLE_WINDOW_INPUT);
    SetConsoleMode(in_, mode);
}

void WindowsConsole::setup(const std::string& title, const std::string& /*game*/)
{
    // `back` is a cell buffer of our own, always 80 x 21 and never shown, so it
    // has no size and no cursor to set.
    CONSOLE_SCREEN_BUFFER_INFOEX info{};
    info.cbSize = sizeof info;
    if (GetConsoleScreenBufferInfoEx(out_, &info)) {
        // The colours the screens use: black, and those of the attributes
        // (each the foreground colour of its index).
        for (int i : {0, +Attr::Brown, +Attr::Grey, +Attr::Light, +Attr::Blue, +Attr::Gold, +Attr::Red})
            info.ColorTable[i] = RGB(palette[i].r, palette[i].g, palette[i].b);
        // The setter reads the window's far edges as exclusive; without this
        // the window would lose a row and a column.
        ++info.srWindow.Right;
        ++info.srWindow.Bottom;
        SetConsoleScreenBufferInfoEx(out_, &info);
    }
    SetConsoleOutputCP(850);
    const SMALL_RECT window{0, 0, Width - 1, Height - 1};
    SetConsoleWindowInfo(out_, TRUE, &window);
    SetConsoleScreenBufferSize(out_, COORD{Width, Height});
    // A buffer that was smaller than 80 x 21 refused the window; it fits now.
    SetConsoleWindowInfo(out_, TRUE, &window);
    SetConsoleTitleA(title.c_str());
    SetConsoleTextAttribute(out_, Attr::Light);
    if (HWND frame = GetConsoleWindow()) {
        LONG style = GetWindowLongW(frame, GWL_STYLE);
        SetWindowLongW(frame, GWL_STYLE, style & ~(WS_THICKFRAME | WS_MAXIMIZEBOX));
    }
    take_input_mode();
}

void WindowsConsole::write_cells(int left, int top, int right, int bottom)
{
    const int columns = right - left + 1;
    std::vector<CHAR_INFO> cells(static_cast<size_t>(columns * (bottom - top + 1)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            CHAR_INFO& cell = cells[static_cast<size_t>((y - top) * columns + (x - left))];
            cell.Char.AsciiChar = screen.at(x, y).ch;
            cell.Attributes = screen.at(x, y).attr;
        }
    SMALL_RECT region{static_cast<SHORT>(left), static_cast<SHORT>(top),
                      static_cast<SHORT>(right), static_cast<SHORT>(bottom)};
    WriteConsoleOutputA(out_, cells.data(), COORD{static_cast<SHORT>(columns), static_cast<SHORT>(bottom - top + 1)},
                        COORD{0, 0}, &region);
}

void WindowsConsole::present(Frame frame)
{
    // A complete screen is copied whole; an echo only where cells changed.
    int left = 0, top = 0, right = Width - 1, bottom = Height - 1;
    if (frame == Frame::Echo && shown_valid_) {
        left = Width, top = Height, right = -1, bottom = -1;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (!(screen.at(x, y) == shown_.at(x, y))) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
    }
    if (right >= 0)
        write_cells(left, top, right, bottom);
    shown_ = screen;
    shown_valid_ = true;
    // Text that ran off the end leaves the cursor below the grid.
    SetConsoleCursorPosition(out_, COORD{static_cast<SHORT>(screen.cursor_x()),
                                         static_cast<SHORT>(std::min(screen.cursor_y(), Height - 1))});
    if (frame == Frame::Echo)
        repaint_near_cursor();
    else if (HWND window = GetConsoleWindow())
        InvalidateRect(window, nullptr, FALSE);
}

// Some consoles leave a freshly written cell unpainted: ask for the few cells
// around the cursor (the echoed character or the erased one) to be painted.
void WindowsConsole::repaint_near_cursor()
{
    HWND window = GetConsoleWindow();
    CONSOLE_SCREEN_BUFFER_INFO info;
    RECT client;
    if (!window || !GetClientRect(window, &client) || !GetConsoleScreenBufferInfo(out_, &info))
        return;
    const LONG w = (client.right - client.left) / Width;
    const LONG h = (client.bottom - client.top) / Height;
    const LONG x = info.dwCursorPosition.X, y = info.dwCursorPosition.Y;
    RECT cells{w * (x - 2), h * y, w * (x + 1), h * (y + 1)};
    InvalidateRect(window, &cells, FALSE);
}

Event WindowsConsole::read_event()
{
    while (next_ == ready_.size()) {
        ready_.clear();
        next_ = 0;
        INPUT_RECORD record;
        DWORD count = 0;
        if (!ReadConsoleInputA(in_, &record, 1, &count)) {
            // The console has gone: nothing more will ever be read.
            Event end;
            end.type = Event::Type::End;
            return end;
        }
        if (count == 1)
            win::translate(mirror(record), ready_);
    }
    return ready_[next_++];
}

void WindowsConsole::discard_input()
{
    FlushConsoleInputBuffer(in_);
    ready_.clear();
    next_ = 0;
}

void WindowsConsole::pause()
{
    Sleep(8);
}

void WindowsConsole::restore()
{
    give_back_input_mode();
}

} // namespace con
