// The encoder's cursor motions and what each costs in bytes. What the
// terminal is trusted to do: only the sequences every supported terminal
// (xterm, VTE, Konsole, tmux, screen, Windows Terminal, the Linux console) has
// - CUP, CR, BS and LF at column 0 - and CUU/CUD/CUF/CUB, CHA and VPA where
// its entry has them.
#include <limits>

#include "Encoder.h"
#include "Parts.h"

namespace con {

namespace {

int digits(int n)
{
    return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}

// Bytes of a cursor motion, measured or written: each way is measured first
// and only the shortest is written, by the same code.
struct Way {
    std::string* out = nullptr; // null: only measure
    int length = 0;

    void text(char ch, int count = 1)
    {
        length += count;
        if (out)
            out->append(static_cast<size_t>(count), ch);
    }
    // ESC [ n letter, with n left out where it is 1.
    void csi(int n, char letter)
    {
        length += 3 + (n != 1 ? digits(n) : 0);
        if (!out)
            return;
        out->append("\x1b[");
        if (n != 1)
            out->append(std::to_string(n));
        out->push_back(letter);
    }
    void cup(int column, int row)
    {
        length += 3 + (row != 0 || column != 0 ? digits(row + 1) : 0) + (column != 0 ? 1 + digits(column + 1) : 0);
        if (!out)
            return;
        out->append("\x1b[");
        if (row != 0 || column != 0)
            out->append(std::to_string(row + 1));
        if (column != 0)
            out->append(";").append(std::to_string(column + 1));
        out->push_back('H');
    }
};

// Along a row, from column `from` (-1: not known) to `to`, in the window's
// columns: by carriage return, steps forward or back, backspaces, or the
// column itself.
enum class Across { Stay, Return, Return_Forward, Forward, Back, Backspaces, Column };

void go_across(Way& way, Across how, int from, int to)
{
    switch (how) {
    case Across::Stay: break;
    case Across::Return: way.text('\r'); break;
    case Across::Return_Forward: way.text('\r'); way.csi(to, 'C'); break;
    case Across::Forward: way.csi(to - from, 'C'); break;
    case Across::Back: way.csi(from - to, 'D'); break;
    case Across::Backspaces: way.text('\b', from - to); break;
    case Across::Column: way.csi(to + 1, 'G'); break;
    }
}

// Nothing along the row reaches the column (a terminal without column or
// step motions): only a full move does.
constexpr Across No_Way_Across = static_cast<Across>(-1);

Across best_across(int from, int to, Moves moves)
{
    if (from == to)
        return Across::Stay;
    Across best = No_Way_Across;
    int shortest = std::numeric_limits<int>::max();
    auto consider = [&](Across how) {
        Way way;
        go_across(way, how, from, to);
        if (way.length < shortest)
            best = how, shortest = way.length;
    };
    if (moves.column)
        consider(Across::Column);
    if (to == 0)
        consider(Across::Return);
    else if (moves.steps)
        consider(Across::Return_Forward);
    if (from >= 0 && to > from && moves.steps)
        consider(Across::Forward);
    if (from >= 0 && to < from) {
        if (moves.steps)
            consider(Across::Back);
        if (from - to <= 3)
            consider(Across::Backspaces);
    }
    return best;
}

// Between rows: a step up or down keeping the column, the row itself, or line
// feeds. A line feed goes to the next row, and to its first column too where
// the terminal adds a carriage return; from the first column both agree.
// Window coordinates; -1 where not known.
enum class Down { Cup, Same_Row, Step, Row, Feeds };

// False where the row is reached but not the column.
bool move(Way& way, Down how, int from_x, int from_y, int to_x, int to_y, Moves moves)
{
    int down = to_y - from_y;
    switch (how) {
    case Down::Cup:
        way.cup(to_x, to_y);
        return true;
    case Down::Same_Row: break;
    case Down::Step: way.csi(down > 0 ? down : -down, down > 0 ? 'B' : 'A'); break;
    case Down::Row: way.csi(to_y + 1, 'd'); break;
    case Down::Feeds:
        if (from_x != 0)
            way.text('\r');
        way.text('\n', down);
        from_x = 0;
        break;
    }
    Across across = best_across(from_x, to_x, moves);
    if (across == No_Way_Across)
        return false;
    go_across(way, across, from_x, to_x);
    return true;
}

Down best_move(int from_x, int from_y, int to_x, int to_y, int& length, Moves moves)
{
    Down best = Down::Cup;
    Way measured;
    move(measured, best, from_x, from_y, to_x, to_y, moves);
    length = measured.length;
    if (from_y < 0)
        return best;
    auto consider = [&](Down how) {
        Way way;
        if (move(way, how, from_x, from_y, to_x, to_y, moves) && way.length < length)
            best = how, length = way.length;
    };
    if (from_y == to_y) {
        consider(Down::Same_Row);
        return best;
    }
    if (moves.steps)
        consider(Down::Step);
    if (moves.row)
        consider(Down::Row);
    if (to_y > from_y && to_y - from_y <= 4)
        consider(Down::Feeds);
    return best;
}

} // namespace

std::string cup(int column, int row)
{
    std::string out;
    Way way{&out};
    way.cup(column, row);
    return out;
}

std::string Encoder::motion(Cursor from, int x, int y) const
{
    int from_x = from.x < 0 ? -1 : left_ + from.x, from_y = from.y < 0 ? -1 : top_ + from.y;
    int length = 0;
    Down how = best_move(from_x, from_y, left_ + x, top_ + y, length, moves_);
    std::string out;
    Way way{&out};
    move(way, how, from_x, from_y, left_ + x, top_ + y, moves_);
    return out;
}

int Encoder::motion_length(Cursor from, int x, int y) const
{
    int from_x = from.x < 0 ? -1 : left_ + from.x, from_y = from.y < 0 ? -1 : top_ + from.y;
    int length = 0;
    best_move(from_x, from_y, left_ + x, top_ + y, length, moves_);
    return length;
}

} // namespace con
