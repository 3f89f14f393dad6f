// The output encoder for terminals. Each row that changed is planned on its
// own by a shortest-path search over (column, pen): print a cell (changed or
// not, in any pen that draws it alike), step the cursor over unchanged cells,
// or erase the rest of the row; the cost of each step is its bytes. Rows are
// taken top to bottom, each ending where the next one is cheapest to reach.
//
// What the terminal is trusted to do: only the sequences every supported
// terminal (xterm, VTE, Konsole, tmux, screen, Windows Terminal, the Linux
// console) has - CUP, CR, BS, LF at column 0, ED and SGR colours, bold and
// reverse video - and CUU/CUD/CUF/CUB, CHA, VPA and EL where its entry has
// them. After the last column of a terminal exactly 80 wide the
// cursor's column is not trusted (terminals differ about the pending wrap),
// and an erase is used only where it paints the right background: with
// background colour erase, and in the game's background colour wherever the
// erase reaches into the margin.
#include "Encoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace con {

namespace {

// xterm's default values for the 16 basic colours.
constexpr Rgb basic[16] = {
    {0, 0, 0},       {205, 0, 0},   {0, 205, 0},   {205, 205, 0},
    {0, 0, 238},     {205, 0, 205}, {0, 205, 205}, {229, 229, 229},
    {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

bool operator==(Rgb a, Rgb b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

int distance(Rgb a, Rgb b)
{
    int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
    return r * r + g * g + bl * bl;
}

// The fixed part of the 256-colour palette: a 6 x 6 x 6 cube from 16 and a
// grey ramp from 232. Entries 0 to 15 are left out: their values are the
// terminal's own choice.
Rgb indexed(int n)
{
    if (n >= 232) {
        auto v = static_cast<uint8_t>(8 + 10 * (n - 232));
        return {v, v, v};
    }
    static constexpr uint8_t level[6] = {0, 95, 135, 175, 215, 255};
    n -= 16;
    return {level[n / 36], level[n / 6 % 6], level[n % 6]};
}

int nearest_indexed(Rgb colour)
{
    int best = 16, best_distance = std::numeric_limits<int>::max();
    for (int n = 16; n < 256; ++n)
        if (int d = distance(colour, indexed(n)); d < best_distance)
            best = n, best_distance = d;
    return best;
}

// With only the basic colours, plain nearness in RGB would turn the brown,
// the grey and the red of the game all into the same dark grey, and relics
// would look like messages; and what reads on one terminal's palette may not
// on another's (bright black is the background colour of Solarized, the Linux
// console has no bright backgrounds). The game's own colours are therefore
// chosen by hand, so that each reads on the usual palettes: brown as yellow,
// grey as white and light grey as bright white, blue as cyan, gold as bright
// yellow, red as bright red, and the menu bar's grey as a magenta background,
// on which black and white text both read. Bright colours are sent as 90-97
// with 16 colours, as bold with 8.
struct Basic_Choice {
    int8_t fg;   // 0-7, -1: the nearest
    bool bright;
    int8_t bg;   // 0-7
};
constexpr Basic_Choice basic_for_game[16] = {
    {0, false, 0},  {3, false, 3}, {7, false, 5},  {7, true, 7},  {-1, false, 4}, {-1, false, 5},
    {-1, false, 6}, {-1, false, 3}, {-1, false, 1}, {-1, false, 4}, {-1, false, 2}, {-1, false, 6},
    {-1, false, 1}, {6, false, 6}, {3, true, 3},  {1, true, 1},
};

// Without colours: bold for what the game lights up (light grey, the items,
// relics and deadly presences), reverse video for the menu bar.
constexpr bool bold_without_colour[16] = {false, false, false, true, false, false, false, false,
                                          false, false, false, false, false, true,  true,  true};

int nearest_basic(Rgb colour)
{
    int best = 0, best_distance = std::numeric_limits<int>::max();
    for (int n = 0; n < 16; ++n)
        if (int d = distance(colour, basic[n]); d < best_distance)
            best = n, best_distance = d;
    return best;
}

// Game text is plain ASCII; anything else could move the terminal's cursor or
// start a sequence of its own.
char printable(char ch)
{
    return ch >= 0x20 && ch < 0x7F ? ch : '?';
}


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

std::string cup(int column, int row)
{
    std::string out;
    Way way{&out};
    way.cup(column, row);
    return out;
}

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

constexpr uint16_t Unknown_Look = 0xFFFF;
constexpr int Infinite = std::numeric_limits<int>::max() / 4;

uint8_t fg(int attr) { return static_cast<uint8_t>(attr & 0x0F); }
uint8_t bg(int attr) { return static_cast<uint8_t>(attr >> 4 & 0x0F); }

} // namespace

const char* const Enlarge_Note = "Please enlarge the terminal to 80 x 21.";

Colours colours_for(const char* term, const char* colorterm)
{
    if (colorterm && (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0))
        return Colours::Direct;
    if (term && std::strstr(term, "256color"))
        return Colours::Indexed;
    return Colours::Basic;
}

bool erase_paints_for(const char* term, const char* tmux)
{
    if (tmux && *tmux)
        return true;
    return !term || (std::strncmp(term, "screen", 6) != 0 && std::strncmp(term, "tmux", 4) != 0);
}

std::string colour_parameters(int index, bool background, Colours mode)
{
    Rgb colour = palette[index & 15];
    switch (mode) {
    case Colours::Direct:
    {
        for (int n = 16; n < 256; ++n)
            if (indexed(n) == colour)
                return (background ? "48;5;" : "38;5;") + std::to_string(n);
        return std::string(background ? "48;2;" : "38;2;") + std::to_string(colour.r) + ';' +
               std::to_string(colour.g) + ';' + std::to_string(colour.b);
    }
    case Colours::Indexed:
    {
        // The search over the cube is worth doing once per palette entry, not per cell.
        static const auto nearest = [] {
            std::array<int, 16> n{};
            for (int i = 0; i < 16; ++i)
                n[i] = nearest_indexed(palette[i]);
            return n;
        }();
        std::string out = background ? "48;5;" : "38;5;";
        out += std::to_string(nearest[index & 15]);
        return out;
    }
    case Colours::Mono:
        if (background)
            return (index & 15) != bg(Cell{}.attr) ? "7" : "";
        return bold_without_colour[index & 15] ? "1" : "";
    case Colours::Basic:
    case Colours::Eight:
        break;
    }
    const Basic_Choice& choice = basic_for_game[index & 15];
    if (background)
        return std::to_string(40 + choice.bg);
    int n = choice.fg >= 0 ? choice.fg + (choice.bright ? 8 : 0) : nearest_basic(colour);
    if (n < 8)
        return std::to_string(30 + n);
    return mode == Colours::Eight ? "1;" + std::to_string(30 + n - 8) : std::to_string(90 + n - 8);
}

Encoder::Encoder(Colours colours, bool erase_paints, Moves moves)
    : colours_(colours), erase_paints_(erase_paints), moves_(moves)
{
    // Bold and reverse video lead the parameters, so that the rest is the
    // colour alone, changed without them.
    for (bool background : {false, true}) {
        Ink* inks = background ? bg_ : fg_;
        const std::string_view attribute = background ? "7" : "1";
        for (int i = 0; i < 16; ++i) {
            std::string whole = colour_parameters(i, background, colours_);
            std::string_view code = whole;
            Ink& ink = inks[i];
            ink.attribute = code.substr(0, 1) == attribute && (code.size() == 1 || code[1] == ';');
            if (ink.attribute)
                code.remove_prefix(std::min<size_t>(2, code.size()));
            ink.length = static_cast<uint8_t>(std::min(code.size(), sizeof ink.code));
            std::memcpy(ink.code, code.data(), ink.length);
            ink.same = static_cast<uint8_t>(i);
            for (int j = 0; j < i; ++j)
                if (colour_parameters(j, background, colours_) == whole) {
                    ink.same = static_cast<uint8_t>(j);
                    break;
                }
        }
    }
}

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

int Encoder::attribute(const Cell& cell) const
{
    return fg_[fg(cell.attr)].same | bg_[bg(cell.attr)].same << 4;
}

uint16_t Encoder::look(const Cell& cell) const
{
    char ch = printable(cell.ch);
    int attr = attribute(cell);
    if (ch == ' ')
        attr &= 0xF0;
    return static_cast<uint16_t>(static_cast<uint8_t>(ch) << 8 | attr);
}

bool Encoder::may_erase(int background) const
{
    // The erase runs to the window's edge: past the game it must leave the
    // margin's colour, the game's background. Reverse video is no colour an
    // erase paints.
    return erase_paints_ && !bg_[background].attribute &&
           (background == bg(attribute(Cell{})) || left_ + Width == columns_);
}

// The bytes from one pen to another (`from` -1: not known), measured, and
// written where `out` is given. Bold and reverse video end only with a reset,
// which the terminals of old and the Linux console all know.
int Encoder::pen_change(int from, int to, std::string* out) const
{
    if (from == to)
        return 0;
    const Ink &fore = fg_[fg(to)], &back = bg_[bg(to)];
    bool reset = from < 0 || (fg_[fg(from)].attribute && !fore.attribute) ||
                 (bg_[bg(from)].attribute && !back.attribute);
    int length = 0, pieces = 0;
    auto add = [&](std::string_view piece) {
        if (piece.empty())
            return;
        if (out)
            out->append(pieces ? ";" : "\x1b[").append(piece);
        length += static_cast<int>(piece.size()) + 1; // with the ';' or the 'm'
        ++pieces;
    };
    if (reset) {
        add("0");
        add(fore.attribute ? "1" : "");
        add(fore.view());
        add(back.attribute ? "7" : "");
        add(back.view());
    } else {
        const Ink &was_fore = fg_[fg(from)], &was_back = bg_[bg(from)];
        if (fore.attribute && !was_fore.attribute)
            add("1");
        if (fore.view() != was_fore.view())
            add(fore.view());
        if (back.attribute && !was_back.attribute)
            add("7");
        if (back.view() != was_back.view())
            add(back.view());
    }
    if (!pieces)
        return 0; // drawn alike already
    if (out)
        out->push_back('m');
    return length + 2;
}

void Encoder::set_pen(std::string& out, int attr)
{
    if (pen_ == attr)
        return;
    pen_change(pen_, attr, &out);
    pen_ = attr;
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

// The plan of one row: the cheapest way found to each (column, pen) state,
// and how it was reached.
struct Encoder::Row_Plan {
    enum Step : uint8_t { None, Enter, Print, Skip, Erase };
    struct Way {
        int cost = Infinite;
        Step step = None;
        uint8_t from_x = 0;
        uint16_t from_pen = 0;
    };
    std::vector<int> pens; // attributes; -1 for a pen not known
    std::vector<Way> ways; // (Width + 1) x pens
    Way& at(int x, size_t pen) { return ways[static_cast<size_t>(x) * pens.size() + pen]; }
};

void Encoder::encode_row(const Buffer& screen, int y, Cursor next, std::string& out)
{
    const uint16_t* shown = shown_ + y * Width;
    uint16_t want[Width];
    bool dirty[Width];
    int first_dirty = -1;
    for (int x = 0; x < Width; ++x) {
        want[x] = look(screen.at(x, y));
        dirty[x] = want[x] != shown[x];
        if (dirty[x] && first_dirty < 0)
            first_dirty = x;
    }
    if (first_dirty < 0)
        return;
    // next_dirty[x]: the first changed cell at x or after it, Width if none.
    // blank_from[x]: the background of the spaces filling x to the end, -1 if
    // the rest of the row is not all spaces of one background.
    int next_dirty[Width + 1], blank_from[Width + 1];
    next_dirty[Width] = Width;
    blank_from[Width] = -2;
    for (int x = Width - 1; x >= 0; --x) {
        next_dirty[x] = dirty[x] ? x : next_dirty[x + 1];
        int background = want[x] >> 8 == ' ' ? bg(want[x]) : -1;
        blank_from[x] = background >= 0 && (blank_from[x + 1] == -2 || blank_from[x + 1] == background)
                            ? background
                            : -1;
    }

    // The pens worth having: every colour of the row as foreground with
    // every one as background, and the pen the terminal has now.
    Row_Plan plan;
    std::vector<int> fores, backs;
    auto add = [](std::vector<int>& list, int value) {
        if (std::find(list.begin(), list.end(), value) == list.end())
            list.push_back(value);
    };
    for (int x = 0; x < Width; ++x) {
        int attr = attribute(screen.at(x, y));
        if (want[x] >> 8 != ' ')
            add(fores, fg(attr));
        add(backs, bg(attr));
    }
    if (pen_ >= 0) {
        add(fores, fg(pen_));
        add(backs, bg(pen_));
    }
    if (fores.empty())
        fores.push_back(fg(attribute(screen.at(0, y))));
    for (int f : fores)
        for (int b : backs)
            plan.pens.push_back(f | b << 4);
    size_t entry_pen = static_cast<size_t>(std::find(plan.pens.begin(), plan.pens.end(), pen_) - plan.pens.begin());
    if (entry_pen == plan.pens.size())
        plan.pens.push_back(pen_); // not known
    const size_t pens = plan.pens.size();
    plan.ways.resize((Width + 1) * pens);

    // For each cell the pens that draw it as it should look, and for each
    // background the pens that erase in it.
    std::vector<uint16_t> drawing;
    int drawing_from[Width + 1];
    for (int x = 0; x < Width; ++x) {
        drawing_from[x] = static_cast<int>(drawing.size());
        for (size_t q = 0; q < pens; ++q) {
            int attr = plan.pens[q];
            if (attr >= 0 && bg(attr) == bg(want[x]) && (want[x] >> 8 == ' ' || fg(attr) == fg(want[x])))
                drawing.push_back(static_cast<uint16_t>(q));
        }
    }
    drawing_from[Width] = static_cast<int>(drawing.size());

    auto relax = [&plan](int x, size_t pen, int cost, Row_Plan::Step step, int from_x, size_t from_pen) {
        Row_Plan::Way& way = plan.at(x, pen);
        if (cost < way.cost)
            way = {cost, step, static_cast<uint8_t>(from_x), static_cast<uint16_t>(from_pen)};
    };
    for (int x = 0; x <= first_dirty; ++x)
        relax(x, entry_pen, motion_length(cursor_, x, y), Row_Plan::Enter, 0, 0);

    // The row ends at a column with a pen: its cost includes the way on to
    // the next row's first change (or the frame's final cursor).
    int best_end = Infinite, end_x = 0;
    size_t end_pen = 0;
    bool end_erases = false;
    size_t erase_pen = 0;
    // The moves within the row and on from it, each found once per column.
    int onward[Width + 2], skip[Width];
    std::fill(std::begin(onward), std::end(onward), -1);
    std::fill(std::begin(skip), std::end(skip), -1);
    auto finish = [&](int x, int cursor_x, int cost, bool erases, size_t pen, size_t from_pen) {
        int& way_on = onward[cursor_x + 1];
        if (way_on < 0)
            way_on = motion_length(Cursor{cursor_x, y}, next.x, next.y);
        cost += way_on;
        if (cost < best_end) {
            best_end = cost, end_x = x, end_pen = from_pen, end_erases = erases, erase_pen = pen;
        }
    };
    int right_margin = left_ + Width < columns_;
    for (int x = 0; x <= Width; ++x) {
        for (size_t p = 0; p < pens; ++p) {
            int cost = plan.at(x, p).cost;
            if (cost >= Infinite)
                continue;
            int pen = plan.pens[p];
            if (x == Width) {
                finish(x, right_margin ? Width : -1, cost, false, p, p);
                continue;
            }
            if (next_dirty[x] == Width)
                finish(x, x, cost, false, p, p);
            // Print this cell in any pen that draws it as it should look.
            for (int i = drawing_from[x]; i < drawing_from[x + 1]; ++i) {
                size_t q = drawing[static_cast<size_t>(i)];
                relax(x + 1, q, cost + sgr_cost(pen, plan.pens[q]) + 1, Row_Plan::Print, x, p);
            }
            if (!dirty[x] && next_dirty[x] < Width) {
                if (skip[x] < 0)
                    skip[x] = motion_length(Cursor{x, y}, next_dirty[x], y);
                relax(next_dirty[x], p, cost + skip[x], Row_Plan::Skip, x, p);
            }
            // The spaces to the end share one background, so any pen that
            // draws the last of them erases them all.
            if (blank_from[x] >= 0 && next_dirty[x] < Width && may_erase(blank_from[x]))
                for (int i = drawing_from[Width - 1]; i < drawing_from[Width]; ++i) {
                    size_t q = drawing[static_cast<size_t>(i)];
                    finish(x, x, cost + sgr_cost(pen, plan.pens[q]) + 3, true, q, p);
                }
        }
    }

    // Walk back from the chosen end, then send the steps in order.
    std::vector<std::pair<int, size_t>> states;
    for (int x = end_x, p = static_cast<int>(end_pen);;) {
        states.emplace_back(x, p);
        const Row_Plan::Way& way = plan.at(x, static_cast<size_t>(p));
        if (way.step == Row_Plan::Enter)
            break;
        x = way.from_x;
        p = way.from_pen;
    }
    std::reverse(states.begin(), states.end());
    out += motion(cursor_, states.front().first, y);
    cursor_ = {states.front().first, y};
    for (size_t i = 1; i < states.size(); ++i) {
        auto [x, p] = states[i];
        const Row_Plan::Way& way = plan.at(x, p);
        if (way.step == Row_Plan::Skip) {
            out += motion(cursor_, x, y);
        } else {
            set_pen(out, plan.pens[p]);
            out += static_cast<char>(want[way.from_x] >> 8);
            shown_[y * Width + way.from_x] = want[way.from_x];
        }
        cursor_ = {x, y};
    }
    if (cursor_.x == Width && !right_margin)
        cursor_.x = -1;
    if (end_erases) {
        set_pen(out, plan.pens[erase_pen]);
        out += "\x1b[K";
        for (int x = end_x; x < Width; ++x)
            shown_[y * Width + x] = want[x];
    }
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
