// The 16- and 8-colour modes on the palettes players really have: every pair
// of colours the screens draw (text on the game's background, the menu bar's
// labels on the bar) reads at least as well as in the game's own 24-bit
// colours, up to a contrast of 3:1 (2:1 on Solarized dark, whose colours are
// all muted), the bar has a background of its own, and lit exits stay apart
// from the others. The parameters are read here as each terminal draws them:
// 30-37 and 40-47 from the first eight entries, 90-97 from the bright ones,
// and bold as bright where the terminal does that.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Encoder.h"

using namespace con;

namespace {

struct Palette {
    const char* name;
    Rgb colour[16];
    bool bold_is_bright; // how the terminal draws bold text by default
    double most_needed;  // the contrast asked for at most
};

const Palette palettes[] = {
    {"xterm",
     {{0, 0, 0}, {205, 0, 0}, {0, 205, 0}, {205, 205, 0}, {0, 0, 238}, {205, 0, 205}, {0, 205, 205},
      {229, 229, 229}, {127, 127, 127}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}, {92, 92, 255},
      {255, 0, 255}, {0, 255, 255}, {255, 255, 255}},
     true, 3.0},
    {"Tango",
     {{0, 0, 0}, {204, 0, 0}, {78, 154, 6}, {196, 160, 0}, {52, 101, 164}, {117, 80, 123}, {6, 152, 154},
      {211, 215, 207}, {85, 87, 83}, {239, 41, 41}, {138, 226, 52}, {252, 233, 79}, {114, 159, 207},
      {173, 127, 168}, {52, 226, 226}, {238, 238, 236}},
     false, 3.0},
    {"Linux_console",
     {{0, 0, 0}, {170, 0, 0}, {0, 170, 0}, {170, 85, 0}, {0, 0, 170}, {170, 0, 170}, {0, 170, 170},
      {170, 170, 170}, {85, 85, 85}, {255, 85, 85}, {85, 255, 85}, {255, 255, 85}, {85, 85, 255},
      {255, 85, 255}, {85, 255, 255}, {255, 255, 255}},
     true, 3.0},
    {"Solarized_dark",
     {{7, 54, 66}, {220, 50, 47}, {133, 153, 0}, {181, 137, 0}, {38, 139, 210}, {211, 54, 130}, {42, 161, 152},
      {238, 232, 213}, {0, 43, 54}, {203, 75, 22}, {88, 110, 117}, {101, 123, 131}, {131, 148, 150},
      {108, 113, 196}, {147, 161, 161}, {253, 246, 227}},
     false, 2.0},
};

double luminance(Rgb c)
{
    auto linear = [](uint8_t v) {
        double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(Rgb a, Rgb b)
{
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a terminal with this palette draws for SGR parameters.
Rgb drawn(const std::string& parameters, const Palette& palette, std::string& fault)
{
    std::istringstream in(parameters);
    bool bold = false;
    int colour = -1;
    for (std::string piece; std::getline(in, piece, ';');) {
        int p = std::stoi(piece);
        if (p == 1)
            bold = true;
        else if ((p >= 30 && p <= 37) || (p >= 40 && p <= 47))
            colour = p % 10;
        else if (p >= 90 && p <= 97)
            colour = p - 90 + 8;
        else
            fault = "parameter " + piece + " in " + parameters;
    }
    if (colour < 0) {
        fault = "no colour in " + parameters;
        return {};
    }
    if (bold && colour < 8 && palette.bold_is_bright)
        colour += 8;
    return palette.colour[colour];
}

// Every pair the screens draw: the text colours on the game's background and
// the menu bar's two label colours on its grey.
struct Pair {
    int fg, bg;
};
constexpr Pair drawn_pairs[] = {{1, 0}, {2, 0}, {3, 0}, {13, 0}, {14, 0}, {15, 0}, {0, 2}, {3, 2}};

class Contrast : public ::testing::TestWithParam<Colours> {};

TEST_P(Contrast, EveryColourReadsOnEveryPalette)
{
    const Colours mode = GetParam();
    for (const Palette& palette : palettes) {
        for (const Pair& pair : drawn_pairs) {
            std::string fault;
            Rgb fg = drawn(colour_parameters(pair.fg, false, mode), palette, fault);
            Rgb bg = drawn(colour_parameters(pair.bg, true, mode), palette, fault);
            ASSERT_EQ(fault, "");
            double wanted = std::min(contrast(con::palette[pair.fg], con::palette[pair.bg]), palette.most_needed);
            EXPECT_GE(contrast(fg, bg), wanted)
                << palette.name << ": colour " << pair.fg << " on " << pair.bg << " ("
                << colour_parameters(pair.fg, false, mode) << " on " << colour_parameters(pair.bg, true, mode)
                << ")";
        }
        std::string fault;
        // A bar of its own: neither the game's background nor a bright one.
        std::string bar = colour_parameters(2, true, mode), background = colour_parameters(0, true, mode);
        EXPECT_NE(bar, background);
        EXPECT_LT(std::stoi(bar), 100);
        // Lit exits and the others apart, on the bar.
        Rgb lit = drawn(colour_parameters(3, false, mode), palette, fault);
        Rgb dark = drawn(colour_parameters(0, false, mode), palette, fault);
        EXPECT_GE(contrast(lit, dark), 3.0) << palette.name << ": lit exits against the others";
    }
}

// No bright black (the background of Solarized, near-invisible elsewhere),
// and with 8 colours nothing bright but by bold.
TEST_P(Contrast, NoBrightBlackAndBrightOnlyAsBold)
{
    const Colours mode = GetParam();
    for (int index : {0, 1, 2, 3, 13, 14, 15}) {
        std::string fg = colour_parameters(index, false, mode);
        EXPECT_NE(fg, "90") << index;
        if (mode == Colours::Eight) {
            EXPECT_LT(std::stoi(fg.substr(fg.rfind(';') + 1)), 90) << index;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Contrast, ::testing::Values(Colours::Basic, Colours::Eight),
                         [](const auto& info) { return info.param == Colours::Basic ? "Sixteen" : "Eight"; });

} // namespace
