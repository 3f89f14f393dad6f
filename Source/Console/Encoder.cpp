// The output encoder for terminals. Each frame starts without knowing the
// terminal's pen colour, so its first run always sets it; after the last
// column the cursor position is taken as unknown (a terminal wider than 80
// columns does not wrap there), so a run never continues across rows.
#include "Encoder.h"

#include <array>
#include <cstring>
#include <limits>

namespace con {

namespace {

const char* const Esc = "\x1b[";

// xterm's default values for the 16 basic colours.
constexpr Rgb basic[16] = {
    {0, 0, 0},       {205, 0, 0},   {0, 205, 0},   {205, 205, 0},
    {0, 0, 238},     {205, 0, 205}, {0, 205, 205}, {229, 229, 229},
    {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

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

// With only the 16 basic colours, plain nearness in RGB would turn the brown,
// the grey and the red of the game all into the same dark grey, and relics
// would look like messages. The game's own colours therefore keep their hue:
// brown as yellow, gold as bright yellow, red as red, blue as bright blue.
constexpr int basic_for_game[16] = {0, 3, 8, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1, 12, 11, 1};

int nearest_basic(Rgb colour)
{
    int best = 0, best_distance = std::numeric_limits<int>::max();
    for (int n = 0; n < 16; ++n)
        if (int d = distance(colour, basic[n]); d < best_distance)
            best = n, best_distance = d;
    return best;
}

void move_to(std::string& out, int x, int y)
{
    out += Esc;
    out += std::to_string(y + 1);
    out += ';';
    out += std::to_string(x + 1);
    out += 'H';
}

// Only the half of the attribute that differs from the pen is sent.
void set_pen(std::string& out, int pen, uint8_t attr, Colours mode)
{
    std::string params;
    if (pen < 0 || (pen & 0x0F) != (attr & 0x0F))
        params = colour_parameters(attr & 0x0F, false, mode);
    if (pen < 0 || (pen & 0xF0) != (attr & 0xF0)) {
        if (!params.empty())
            params += ';';
        params += colour_parameters(attr >> 4, true, mode);
    }
    out += Esc;
    out += params;
    out += 'm';
}

// Game text is plain ASCII; anything else could move the terminal's cursor or
// start a sequence of its own.
char printable(char ch)
{
    return ch >= 0x20 && ch < 0x7F ? ch : '?';
}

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

std::string colour_parameters(int index, bool background, Colours mode)
{
    Rgb colour = palette[index & 15];
    switch (mode) {
    case Colours::Direct:
        return std::string(background ? "48;2;" : "38;2;") + std::to_string(colour.r) + ';' +
               std::to_string(colour.g) + ';' + std::to_string(colour.b);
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
    case Colours::Basic:
        break;
    }
    int n = basic_for_game[index & 15] >= 0 ? basic_for_game[index & 15] : nearest_basic(colour);
    return std::to_string((n < 8 ? 30 : 90 - 8) + n + (background ? 10 : 0));
}

std::string encode_frame(const Buffer* before, const Buffer& after, Colours mode)
{
    std::string out;
    if (!before)
        out = "\x1b[0m\x1b[2J"; // beyond the game's corner the terminal's own background
    int pen = -1;
    int at_x = -1, at_y = -1; // where the terminal's cursor is, if known
    if (before) {
        at_x = before->cursor_x();
        at_y = before->cursor_y() < Height ? before->cursor_y() : Height - 1;
    }
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Cell& cell = after.at(x, y);
            if (before && before->at(x, y) == cell)
                continue;
            if (x != at_x || y != at_y)
                move_to(out, x, y);
            if (cell.attr != pen) {
                set_pen(out, pen, cell.attr, mode);
                pen = cell.attr;
            }
            out += printable(cell.ch);
            at_x = x + 1 < Width ? x + 1 : -1;
            at_y = y;
        }
    }
    // Text that ran off the end leaves the cursor below the grid: show it on
    // the last row.
    int cursor_y = after.cursor_y() < Height ? after.cursor_y() : Height - 1;
    if (after.cursor_x() != at_x || cursor_y != at_y)
        move_to(out, after.cursor_x(), cursor_y);
    return out;
}

std::string encode_note(int columns, int rows)
{
    std::string note = Enlarge_Note;
    if (columns < static_cast<int>(note.size()))
        note.resize(columns > 0 ? columns : 0);
    std::string out = "\x1b[0m\x1b[2J";
    move_to(out, (columns - static_cast<int>(note.size())) / 2, rows > 0 ? (rows - 1) / 2 : 0);
    return out + note;
}

} // namespace con
