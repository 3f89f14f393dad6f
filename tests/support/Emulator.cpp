// The strict terminal of Emulator.h. Colours are kept as sent: -1 the
// terminal's own, 0x100 + n a basic colour, 0x200 + n a 256-colour entry,
// 0x1000000 + RGB a 24-bit colour; bold (foreground) and reverse video
// (background) are marks added to them.
#include "Emulator.h"

#include <algorithm>
#include <sstream>

namespace {

// The plain ranges never overlap, so one int tells the kinds apart. The marks are added rather
// than or-ed because they must also work on -1: -1 + Bold is 0x0FFFFFFF, a value no plain colour
// has, while -1 | Bold would still be -1.
constexpr int Basic = 0x100, Indexed = 0x200, Direct = 0x1000000;
constexpr int Bold = 0x10000000, Reverse = 0x20000000;

int rgb(int r, int g, int b)
{
    return Direct + (r << 16) + (g << 8) + b;
}

// The standard values of the 256-colour cube and grey ramp, written out
// apart from the encoder's own table.
int indexed_rgb(int n)
{
    // The ramp runs from 8 at entry 232 to 238 at entry 255. Below it n must be at least 16, or
    // the cube lookup would index before its table; the caller checks that.
    if (n >= 232)
        return rgb(8 + 10 * (n - 232), 8 + 10 * (n - 232), 8 + 10 * (n - 232));
    const int level[6] = {0, 95, 135, 175, 215, 255};
    // Entry 137 gives 121, whose base-6 digits are 3, 2, 1, hence the levels 175, 135, 95.
    n -= 16;
    return rgb(level[n / 36], level[n / 6 % 6], level[n % 6]);
}

char printable(char ch)
{
    // A byte outside 0x20 to 0x7E is expected on the terminal as a question mark; where char is
    // signed, bytes from 0x80 up are negative and fail the first test.
    return ch >= 0x20 && ch < 0x7F ? ch : '?';
}

} // namespace

// Answers in the same coding the cells use, marks included, so a cell can be compared with it by
// plain equality.
int expected_colour(int index, con::Colours mode, bool background)
{
    // The choices for the palette's seven screen colours: the 256-colour
    // entries nearest to them; for 16 colours each hue kept on a colour that
    // reads on any palette (the bright ones bold with 8); without colours,
    // bold for what is lit.
    struct Choice {
        int index, indexed, basic, eight;
        bool bold;
        int background;
    };
    const Choice choices[] = {{0, 16, 0, 0, false, 0},    {1, 137, 3, 3, false, 3},  {2, 244, 7, 7, false, 5},
                              {3, 250, 15, 7, true, 7},   {13, 67, 6, 6, true, 6},  {14, 178, 11, 3, true, 3},
                              {15, 131, 9, 1, true, 1}};
    const con::Rgb c = con::palette[index & 15];
    if (mode == con::Colours::Direct)
        return rgb(c.r, c.g, c.b);
    for (const Choice& choice : choices) {
        if (choice.index != index)
            continue;
        switch (mode) {
        case con::Colours::Indexed: return Indexed + choice.indexed;
        case con::Colours::Basic: return Basic + (background ? choice.background : choice.basic);
        case con::Colours::Eight:
            if (background)
                return Basic + choice.background;
            // Index 15 has basic 9 and eight 1, so it becomes Basic + 1 with Bold; index 13 has
            // basic 6 and stays without it.
            return Basic + choice.eight + (choice.basic >= 8 ? Bold : 0);
        case con::Colours::Mono:
            // Without colours, every listed background but black is the same reverse video.
            if (background)
                return index == 0 ? -1 : -1 + Reverse;
            return choice.bold ? -1 + Bold : -1;
        case con::Colours::Direct: break;
        }
    }
    // No cell holds -2, since stored colours start at -1, so an index missing from the table shows
    // up as a difference.
    return -2; // no screen uses it
}

Emulator::Emulator(int columns, int rows, bool erase_paints, con::Moves moves)
    : columns_(columns), rows_(rows), erase_paints_(erase_paints), moves_(moves),
      cells_(static_cast<size_t>(columns * rows))
{
}

// Starts the terminal from arbitrary contents, cursor and attributes, so a drawing that relies on
// a cleared screen or default colours shows differences. The characters run from '!' to 'z', never
// a blank. Taking the remainder directly keeps a seed's numbers the same with every standard
// library.
void Emulator::scramble(std::mt19937& random)
{
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (Cell& cell : cells_)
        cell = {static_cast<char>('!' + below(90)), Indexed + below(256), Basic + below(16)};
    x_ = below(columns_);
    y_ = below(rows_);
    fg_ = Indexed + below(256);
    bg_ = Indexed + below(256);
    bold_ = below(2);
    reverse_ = below(2);
}

// Keeps only the first error, as later ones may merely follow from it. A cursor column of -1 in
// the message means the column is in doubt. The answer is always false, so callers can return it
// directly.
bool Emulator::fail(const std::string& why)
{
    if (error_.empty())
        error_ = why + " (cursor " + std::to_string(x_) + "," + std::to_string(y_) + ")";
    return false;
}

// The parser state lives in members, so a sequence may be split between two calls. After an error
// no further byte is interpreted.
bool Emulator::feed(std::string_view bytes)
{
    for (char ch : bytes) {
        if (!error_.empty())
            return false;
        switch (state_) {
        case State::Ground:
            // ESC has to be tested first: it is below 0x20 itself and would otherwise be refused
            // as a control byte.
            if (ch == '\x1b')
                state_ = State::Escape;
            else if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
                control(ch);
            else if (x_ < 0)
                fail(std::string("character '") + ch + "' with the column in doubt");
            else {
                at(x_, y_) = {ch, fg_ + (bold_ ? Bold : 0), bg_ + (reverse_ ? Reverse : 0)};
                // On 80 columns, writing at 79 leaves x_ at -1. The next printed character then
                // fails unless a carriage return or an absolute column move comes first.
                x_ = x_ + 1 < columns_ ? x_ + 1 : -1; // the pending wrap
            }
            break;
        case State::Escape:
            if (ch != '[')
                return fail(std::string("ESC ") + ch);
            state_ = State::Csi;
            params_.clear();
            break;
        case State::Csi:
            if ((ch >= '0' && ch <= '9') || ch == ';' || ch == '?') {
                params_ += ch;
            } else {
                state_ = State::Ground;
                sequence(ch);
            }
            break;
        }
    }
    return error_.empty();
}

bool Emulator::control(char ch)
{
    switch (ch) {
    case '\r':
        x_ = 0;
        return true;
    case '\n':
        // A scroll would shift every row, so it is refused instead of imitated.
        if (y_ + 1 >= rows_)
            return fail("line feed on the last row scrolls");
        ++y_;
        if (x_ != 0)
            x_ = -1; // the carriage returns only where the terminal adds it
        return true;
    case '\b':
        if (x_ < 0)
            return fail("backspace with the column in doubt");
        x_ = std::max(0, x_ - 1);
        return true;
    default:
        return fail("control byte " + std::to_string(static_cast<int>(ch)));
    }
}

// Clears to the right edge without moving the cursor. A terminal that does not paint leaves its
// own background, -1, whatever colour is set.
void Emulator::erase(int from_x, int y)
{
    for (int x = from_x; x < columns_; ++x)
        at(x, y) = {' ', fg_, erase_paints_ ? bg_ : -1};
}

bool Emulator::sequence(char final)
{
    if (final == 'h' || final == 'l') {
        if (params_ != "?25")
            return fail("mode " + params_ + final);
        visible_ = final == 'h';
        return true;
    }
    if (params_.find('?') != std::string::npos)
        return fail("private sequence " + params_ + final);
    std::vector<int> params;
    std::stringstream in(params_);
    for (std::string piece; std::getline(in, piece, ';');)
        params.push_back(piece.empty() ? 0 : std::stoi(piece));
    // getline yields no piece after a final separator, so "5;" would lose its empty second
    // parameter; this makes it 5, 0.
    if (!params_.empty() && params_.back() == ';')
        params.push_back(0);
    // A missing or zero parameter counts as 1, so a bare CSI H goes to the top left corner.
    auto param = [&params](size_t i) { return i < params.size() && params[i] > 0 ? params[i] : 1; };
    if (((final == 'A' || final == 'B' || final == 'C' || final == 'D') && !moves_.steps) ||
        (final == 'G' && !moves_.column) || (final == 'd' && !moves_.row))
        return fail(std::string("CSI ") + final + " which this terminal lacks");
    switch (final) {
    case 'H':
        y_ = std::min(param(0), rows_) - 1;
        x_ = std::min(param(1), columns_) - 1;
        return true;
    case 'A':
    case 'B':
        // Vertical moves stop at the edges and leave x_ alone, so a column in doubt stays in
        // doubt.
        y_ = std::clamp(y_ + (final == 'B' ? param(0) : -param(0)), 0, rows_ - 1);
        return true;
    case 'C':
    case 'D':
        if (x_ < 0)
            return fail(std::string("CSI ") + final + " with the column in doubt");
        x_ = std::clamp(x_ + (final == 'C' ? param(0) : -param(0)), 0, columns_ - 1);
        return true;
    case 'G':
        x_ = std::min(param(0), columns_) - 1;
        return true;
    case 'd':
        y_ = std::min(param(0), rows_) - 1;
        return true;
    case 'K':
        if (!params.empty() && params[0] != 0)
            return fail("EL " + params_);
        if (x_ < 0)
            return fail("EL with the column in doubt");
        erase(x_, y_);
        return true;
    case 'J':
        if (params.size() != 1 || params[0] != 2)
            return fail("ED " + params_);
        for (int y = 0; y < rows_; ++y)
            erase(0, y);
        return true;
    case 'm':
        return sgr(params);
    default:
        return fail("CSI " + params_ + final);
    }
}

bool Emulator::sgr(const std::vector<int>& params)
{
    if (params.empty()) {
        fg_ = bg_ = -1;
        bold_ = reverse_ = false;
        return true;
    }
    // Parameters apply from left to right, and those before a refused one keep their effect. Bold
    // and reverse are switched off only by a reset.
    for (size_t i = 0; i < params.size(); ++i) {
        int p = params[i];
        if (p == 0) {
            fg_ = bg_ = -1;
            bold_ = reverse_ = false;
        } else if (p == 1)
            bold_ = true;
        else if (p == 7)
            reverse_ = true;
        else if (p >= 30 && p <= 37)
            fg_ = Basic + p - 30;
        else if (p >= 90 && p <= 97)
            fg_ = Basic + 8 + p - 90;
        else if (p >= 40 && p <= 47)
            bg_ = Basic + p - 40;
        else if (p == 39)
            fg_ = -1;
        else if (p == 49)
            bg_ = -1;
        else if ((p == 38 || p == 48) && i + 2 < params.size() && params[i + 1] == 5) {
            (p == 38 ? fg_ : bg_) = Indexed + params[i + 2];
            // Skips the colour's own parameters; otherwise the 5 and 137 of 38;5;137 would be read
            // as separate codes.
            i += 2;
        } else if ((p == 38 || p == 48) && i + 4 < params.size() && params[i + 1] == 2) {
            (p == 38 ? fg_ : bg_) = rgb(params[i + 2], params[i + 3], params[i + 4]);
            i += 4;
        } else
            return fail("SGR parameter " + std::to_string(p));
    }
    return true;
}

// Compares the whole terminal with the screen placed at left, top, and answers an empty string
// when everything agrees, including a visible cursor and no earlier error.
std::string Emulator::differences(const con::Buffer& screen, con::Colours mode, int left, int top) const
{
    // In 24-bit mode a 256-colour entry counts as the colour it holds.
    auto seen = [mode](int colour) {
        // Entries below 16 are left as they are, since terminals let users redefine them.
        if (mode == con::Colours::Direct && colour >= Indexed + 16 && colour < Indexed + 256)
            return indexed_rgb(colour - Indexed);
        return colour;
    };
    std::ostringstream out;
    int reported = 0;
    auto check = [&](int x, int y, char ch, int fg_index, int bg_index) {
        const Cell& cell = at(x, y);
        // The foreground of a blank cannot be seen, so it is not compared.
        bool same = cell.ch == ch && seen(cell.bg) == expected_colour(bg_index, mode, true) &&
                    (ch == ' ' || seen(cell.fg) == expected_colour(fg_index, mode));
        // Only mismatches advance the count, and the first eight are written out.
        if (!same && reported++ < 8)
            out << "at " << x << "," << y << " want '" << ch << "' " << fg_index << "/" << bg_index
                << ", shows '" << cell.ch << "' " << std::hex << cell.fg << "/" << cell.bg << std::dec << "\n";
    };
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x) {
            int gx = x - left, gy = y - top;
            if (gx >= 0 && gx < con::Width && gy >= 0 && gy < con::Height) {
                const con::Cell& cell = screen.at(gx, gy);
                check(x, y, printable(cell.ch), cell.attr & 15, cell.attr >> 4);
            } else {
                // Around the screen the terminal must be blank, in the background of a default
                // cell.
                check(x, y, ' ', 0, con::Cell{}.attr >> 4);
            }
        }
    int cursor_x = left + screen.cursor_x();
    // The buffer's cursor row may lie below its last row; the terminal's is then expected on the
    // last one.
    int cursor_y = top + std::min(screen.cursor_y(), con::Height - 1);
    if (x_ != cursor_x || y_ != cursor_y)
        out << "cursor at " << x_ << "," << y_ << ", want " << cursor_x << "," << cursor_y << "\n";
    if (!visible_)
        out << "cursor hidden\n";
    if (!error_.empty())
        out << error_ << "\n";
    return out.str();
}
