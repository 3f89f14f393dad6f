// The encoder's frames: the whole window cleared and drawn when nothing is
// known of it, the changed rows otherwise (RowPlan.cpp), taken top to bottom,
// each ending where the next one is cheapest to reach; and a clear first where
// that comes out shorter than the changes.
#include "Encoder.h"

#include <algorithm>

#include "Parts.h"

namespace con {

namespace {

// Game text is plain ASCII; anything else could move the terminal's cursor or
// start a sequence of its own.
char printable(char ch)
{
    return ch >= 0x20 && ch < 0x7F ? ch : '?';
}

constexpr uint16_t Unknown_Look = 0xFFFF;

} // namespace

const char* const Enlarge_Note = "Please enlarge the terminal to 80 x 21.";

void Encoder::resize(int columns, int rows)
{
    columns_ = std::max(columns, Width);
    rows_ = std::max(rows, Height);
    left_ = (columns_ - Width) / 2;
    top_ = (rows_ - Height) / 2;
    forget();
}

void Encoder::forget()
{
    known_ = false;
    pen_ = -1;
    cursor_ = {};
}

uint16_t Encoder::look(const Cell& cell) const
{
    char ch = printable(cell.ch);
    int attr = attribute(cell);
    if (ch == ' ')
        attr &= 0xF0;
    return static_cast<uint16_t>(static_cast<uint8_t>(ch) << 8 | attr);
}

std::string Encoder::changes(const Buffer& screen)
{
    std::string out;
    // Text that ran off the end leaves the cursor below the grid: show it on
    // the last row.
    Cursor last{screen.cursor_x(), std::min(screen.cursor_y(), Height - 1)};
    for (int y = 0; y < Height; ++y) {
        // Where the row after this one will start: its first change.
        Cursor next = last;
        bool found = false;
        for (int below = y + 1; below < Height && !found; ++below)
            for (int x = 0; x < Width && !found; ++x)
                if (look(screen.at(x, below)) != shown_[below * Width + x]) {
                    next = {x, below};
                    found = true;
                }
        encode_row(screen, y, next, out);
    }
    if (cursor_.x != last.x || cursor_.y != last.y)
        out += motion(cursor_, last.x, last.y);
    cursor_ = last;
    return out;
}

// The most used colours of the screen's text: the pen to clear with.
int Encoder::clearing_pen(const Buffer& screen) const
{
    int count[256] = {};
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            ++count[attribute(screen.at(x, y))];
    int background = bg(attribute(Cell{}));
    int best = attribute(Cell{});
    for (int attr = 0; attr < 256; ++attr)
        if (bg(attr) == background && count[attr] > count[best])
            best = attr;
    return best;
}

std::string Encoder::full(const Buffer& screen)
{
    std::string out;
    int pen = clearing_pen(screen);
    if (erase_paints_) {
        set_pen(out, pen);
        out += "\x1b[2J";
        std::fill(std::begin(shown_), std::end(shown_), look(Cell{' ', static_cast<uint8_t>(pen)}));
    } else {
        // The clear leaves the terminal's own background: every cell, the
        // margin's too, is painted by writing it.
        out += "\x1b[0m\x1b[2J";
        pen_ = -1;
        std::fill(std::begin(shown_), std::end(shown_), Unknown_Look);
        for (int row = 0; row < rows_; ++row) {
            bool game_row = row >= top_ && row < top_ + Height;
            int right = game_row ? left_ + Width : 0;
            if (game_row && left_ > 0) {
                out += cup(0, row);
                set_pen(out, pen);
                out += std::string(static_cast<size_t>(left_), ' ');
            }
            if (right < columns_) {
                out += cup(right, row);
                set_pen(out, pen);
                out += std::string(static_cast<size_t>(columns_ - right), ' ');
            }
        }
    }
    cursor_ = {};
    known_ = true;
    return out + changes(screen);
}

std::string Encoder::frame(const Buffer& screen)
{
    if (!known_)
        return full(screen);
    int changed = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            changed += look(screen.at(x, y)) != shown_[y * Width + x];
    if (changed < Width * Height / 4 || !erase_paints_)
        return changes(screen);
    // Much has changed (a help screen, a new room): clearing first may be
    // shorter than the changes alone.
    Encoder cleared = *this;
    std::string patched = changes(screen);
    std::string redrawn = cleared.full(screen);
    if (redrawn.size() < patched.size()) {
        *this = cleared;
        return redrawn;
    }
    return patched;
}

std::string encode_note(int columns, int rows)
{
    std::string note = Enlarge_Note;
    if (columns < static_cast<int>(note.size()))
        note.resize(columns > 0 ? columns : 0);
    std::string out = "\x1b[0m\x1b[2J";
    out += cup((columns - static_cast<int>(note.size())) / 2, rows > 0 ? (rows - 1) / 2 : 0);
    return out + note;
}

} // namespace con
