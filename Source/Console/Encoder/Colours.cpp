// The encoder's colours: each palette entry as the SGR parameters of the
// terminal's colour mode (24-bit, the 256-colour palette, the 16 basic
// colours chosen by hand, 8 colours with bold, or bold and reverse video
// alone), and the shortest change of pen from one attribute to another.
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "Encoder.h"
#include "Parts.h"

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

} // namespace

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

int Encoder::attribute(const Cell& cell) const
{
    return fg_[fg(cell.attr)].same | bg_[bg(cell.attr)].same << 4;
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

} // namespace con
