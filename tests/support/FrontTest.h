// Shared by the screen tests: a fixture that plays the linked game on the
// in-memory console, and expected screens. A picture is painted span by span (text in
// one attribute at a column and row) onto a cleared 80 x 21 grid and then
// compared with a console buffer cell by cell, characters and attributes.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Console.h"
#include "Engine.h"
#include "Frontend.h"
#include "MemoryConsole.h"
#include "TestSupport.h"

// The attributes the screens use, by what they show.
constexpr uint8_t Brown = 1;   // message, rule line, help titles
constexpr uint8_t Grey = 2;    // ordinary text and the clear colour
constexpr uint8_t Light = 3;   // node area name, prompt, status line
constexpr uint8_t Bar = 32;    // menu bar
constexpr uint8_t Lit = 35;    // menu labels of the room's exits
constexpr uint8_t Item_Blue = 13, Item_Gold = 14, Item_Red = 15;

inline const std::string Menu_Text =
    " New  Save  Resume | N  S  E  W  NE  NW  SE  SW  U  D | Get  Drop | Score  Help ";

class Picture {
public:
    Picture() : cells_(con::Width * con::Height) {}

    // Paints text from (x, y) on in one attribute; it must fit on its row.
    Picture& at(int x, int y, std::string_view text, uint8_t attr)
    {
        EXPECT_LE(x + static_cast<int>(text.size()), con::Width) << "picture span too long: " << text;
        for (char ch : text)
            if (x < con::Width)
                cells_[y * con::Width + x++] = con::Cell{ch, attr};
        return *this;
    }

    // Paints a row of pieces that follow one another, starting at column x.
    Picture& row(int x, int y, std::initializer_list<std::pair<std::string_view, uint8_t>> pieces)
    {
        for (auto [text, attr] : pieces) {
            at(x, y, text, attr);
            x += static_cast<int>(text.size());
        }
        return *this;
    }

    // Exactly what a buffer shows, cursor included.
    static Picture of(const con::Buffer& buffer)
    {
        Picture p;
        for (int i = 0; i < con::Width * con::Height; ++i)
            p.cells_[i] = buffer.at(i % con::Width, i / con::Width);
        return p.cursor(buffer.cursor_x(), buffer.cursor_y());
    }

    Picture& cursor(int x, int y)
    {
        cursor_ = {x, y};
        return *this;
    }

    // Empty when the buffer shows exactly this picture; otherwise the first
    // differing cells and both screens as text.
    std::string differences(const con::Buffer& buffer) const
    {
        std::ostringstream out;
        int shown = 0;
        for (int y = 0; y < con::Height; ++y)
            for (int x = 0; x < con::Width; ++x) {
                const con::Cell& want = cells_[y * con::Width + x];
                const con::Cell& got = buffer.at(x, y);
                if (want == got || ++shown > 12)
                    continue;
                out << "cell (" << x << ", " << y << "): got '" << got.ch << "' attribute "
                    << int(got.attr) << ", want '" << want.ch << "' attribute " << int(want.attr) << "\n";
            }
        if (cursor_.first >= 0 && (buffer.cursor_x() != cursor_.first || buffer.cursor_y() != cursor_.second))
            out << "cursor at (" << buffer.cursor_x() << ", " << buffer.cursor_y() << "), want (" << cursor_.first
                << ", " << cursor_.second << ")\n";
        if (out.str().empty())
            return "";
        con::Buffer wanted;
        for (int i = 0; i < con::Width * con::Height; ++i)
            wanted.at(i % con::Width, i / con::Width) = cells_[i];
        out << "--- got:\n" << con::screen_text(buffer) << "--- want:\n" << con::screen_text(wanted);
        return out.str();
    }

private:
    std::vector<con::Cell> cells_;
    std::pair<int, int> cursor_{-1, -1};
};

// The help screen: the game's title and tagline on rows 1 and 2, then the same
// text in both games, its last two lines (rows 16 and 17) those of the platform.
inline Picture help_picture(const std::string& title, const std::string& tagline)
{
    Picture p;
    p.at(0, 1, " " + title + ".", Brown)
        .at(0, 2, " " + tagline, Brown)
        .row(0, 4, {{" Drop ", Grey}, {"relics ", Item_Gold}, {"at the ", Grey}, {"start", Light},
                    {", score checks for win.", Grey}})
        .at(0, 6, " Accepts single sentences or the classic verb + noun combo.", Grey)
        .at(0, 7, " Commands not requiring items can also be invoked by clicking the menu bar.", Grey)
        .at(0, 8, " Menu bar Get/Drop attempts all, silently skips current invalid items.", Grey)
        .at(0, 10, " To move, type abbreviated exit (e.g. N), click menu, or use digit on numpad.", Grey)
        .row(0, 11, {{" To fast-travel, type any unlocked area when at any area's ", Grey}, {"fast ", Light},
                     {"node.", Grey}})
        .at(0, 13, " Auto-saving isn't present so save regularly, silently overwrites.", Grey)
        .at(0, 14, " Save file names are unique per executable so they can share the same folder.", Grey)
#ifdef _WIN32
        .at(0, 16, " Recommend launching game through a shortcut, don't launch through cmd.exe.", Grey)
        .at(0, 17, " To change font, click top-left icon : properties : font, Consolas >= 26 best.", Grey)
#elif defined(__EMSCRIPTEN__)
        .at(0, 16, " To quit, close the page; anything unsaved is lost.", Grey)
        .at(0, 17, " Saves stay in this browser; Download save keeps a copy as a file.", Grey)
#else
        .at(0, 16, " To quit, press Ctrl-C or close the terminal; anything unsaved is lost.", Grey)
        .at(0, 17, " Started from a shell, Ctrl-Z suspends the game and fg returns to it.", Grey)
#endif
        .at(1, 19, "Press any key...", Light)
        .cursor(17, 19);
    return p;
}

inline ::testing::AssertionResult shows(const con::Buffer& buffer, const Picture& picture)
{
    std::string differences = picture.differences(buffer);
    if (differences.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences;
}

#define EXPECT_SCREEN(buffer, picture) EXPECT_TRUE(shows((buffer), (picture)))

// The parts every main screen has: the menu bar with the given exit labels lit
// (as "N", "NE", ...), the rule, the prompt and its cursor.
inline Picture main_frame(std::initializer_list<std::string_view> exits)
{
    Picture p;
    p.at(0, 0, Menu_Text, Bar);
    const std::pair<std::string_view, int> columns[] = {{"N", 21},  {"S", 24},  {"E", 27},  {"W", 30},
                                                        {"NE", 33}, {"NW", 37}, {"SE", 41}, {"SW", 45},
                                                        {"U", 49},  {"D", 52}};
    for (std::string_view label : exits)
        for (auto [name, column] : columns)
            if (name == label)
                p.at(column, 0, std::string(label) + " ", Lit);
    p.at(0, 15, " -> ", Light).at(0, 16, std::string(80, '_'), Brown).cursor(4, 15);
    return p;
}

// A fresh game on a scripted console. Script the input on `console`, then
// play() runs the whole program to the end of the script.
class Front : public ::testing::Test {
protected:
    void SetUp() override
    {
        new_world();
        build_keypad();
        attach(console);
    }

    int play() { return ::play(console); }
    // The message row of a recorded frame, as text.
    std::string message(size_t frame) const { return console.frames.at(frame).row_text(1); }

    ScratchDir scratch; // a save lands here
    con::MemoryConsole console;
};
