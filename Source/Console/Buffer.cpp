// The cell buffers and flip: writing text at a cursor the way a console does,
// with line breaks, tabs and backspace processed, inside a fixed 80 x 21 grid.
// Pure standard C++: shared by every back end on every platform.
#include "Console.h"

#include <algorithm>
#include <cstring>

namespace con {

namespace {

// By value: std::clamp takes its bounds by reference, which in the sanitizer
// builds gives every call a guarded stack frame, and a screen sets the cursor
// a few dozen times.
int within(int value, int last)
{
    return value < 0 ? 0 : value > last ? last : value;
}

// The characters write() hands to put(); every one of them lies below the
// space, so one comparison clears almost every character.
bool is_control(char ch)
{
    return static_cast<unsigned char>(ch) < ' ' && (ch == '\n' || ch == '\t' || ch == '\b');
}

} // namespace

Buffer::Buffer() = default;

void Buffer::clear()
{
    // One row cell by cell, then the rows done so far copied on after them,
    // doubling: a copy and its source then never lie a few bytes apart within
    // their pages, and each cell written one by one is checked in the
    // sanitizer builds.
    constexpr int Cells = Width * Height;
    std::fill_n(cells_, Width, Cell{});
    for (int done = Width; done < Cells; done *= 2)
        std::copy_n(cells_, std::min(done, Cells - done), cells_ + done);
    attr_ = Attr::Grey;
    x_ = 0;
    y_ = 0;
    ran_off_ = false;
}

void Buffer::set_cursor(int x, int y)
{
    x_ = within(x, Width - 1);
    y_ = within(y, Height - 1);
}

void Buffer::write(std::string_view text)
{
    // Ordinary characters go in runs, each up to the end of its row: a screen
    // writes well over a thousand of them, and in the sanitizer builds every
    // step of this loop is checked.
    const size_t size = text.size();
    size_t at = 0;
    while (at < size && y_ < Height) {
        const char first = text[at];
        if (is_control(first)) {
            put(first);
            ++at;
            continue;
        }
        const uint8_t attr = attr_;
        const int row = y_ * Width;
        int cell = row + x_;
        for (; cell < row + Width && at < size; ++at, ++cell) {
            const char ch = text[at];
            if (is_control(ch))
                break;
            // Copied whole, as one store (and one check) per cell.
            const Cell written{ch, attr};
            std::memcpy(&cells_[cell], &written, sizeof written);
        }
        x_ = cell - row;
        if (x_ == Width) {
            x_ = 0;
            ran_off_ |= ++y_ == Height;
        }
    }
}

void Buffer::put(char ch)
{
    // Once the text has run past the last cell the cursor rests below the grid
    // and everything written is dropped: the buffer never scrolls.
    if (y_ >= Height)
        return;
    switch (ch) {
    case '\n':
        x_ = 0;
        ran_off_ |= ++y_ == Height;
        return;
    case '\t':
        // Spaces in the current attribute, so a tab paints the cells it passes.
        do
            put(' ');
        while (x_ % 8 != 0 && y_ < Height);
        return;
    case '\b':
        if (x_ > 0)
            --x_;
        return;
    default:
        cells_[y_ * Width + x_] = Cell{ch, attr_};
        if (++x_ == Width) {
            x_ = 0;
            ran_off_ |= ++y_ == Height;
        }
    }
}

std::string Buffer::row_text(int y) const
{
    std::string text;
    text.reserve(Width);
    for (int x = 0; x < Width; ++x)
        text += at(x, y).ch;
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void Console::flip()
{
    // The cells lie row after row in one array.
    std::copy_n(&back.at(0, 0), Width * Height, &screen.at(0, 0));
    screen.set_cursor(back.cursor_x(), back.cursor_y());
    present(Frame::Complete);
}

} // namespace con
