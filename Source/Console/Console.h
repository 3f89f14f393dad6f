// The console layer: the one interface between the front end and a real device.
// Two 80 x 21 cell buffers (the off-screen `back` and the visible `screen`), each
// with its own cursor and current attribute, and an event source. Back ends
// (a folder each beside this header: terminal, plain pipes, Windows, web; and
// an in-memory one in the tests) implement the device side; the engine and the
// games never include this header.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace con {

constexpr int Width = 80;
constexpr int Height = 21;

// An attribute byte: low four bits foreground colour index, high four bits
// background colour index, into the palette below.
//
// The attributes the screens are drawn in. Blue, Gold and Red are also the
// kinds of items whose words they colour, by the same numbers.
namespace Attr {
constexpr uint8_t Brown = 1;  // the game's reply, the rule over the status panel, titles
constexpr uint8_t Grey = 2;   // the text, and every cell of a new buffer
constexpr uint8_t Light = 3;  // what stands out: the prompt, the typed line, the status line
constexpr uint8_t Blue = 13;  // an item's word
constexpr uint8_t Gold = 14;  // a relic's word, the winning ending
constexpr uint8_t Red = 15;   // a deadly presence's word, the losing ending
constexpr uint8_t Bar = Grey << 4;              // the menu bar: black on grey
constexpr uint8_t Lit_Exit = Light | Grey << 4; // an exit of the room on the bar
} // namespace Attr

struct Cell {
    char ch = ' ';
    uint8_t attr = Attr::Grey;
    bool operator==(const Cell&) const = default;
};

struct Rgb {
    uint8_t r, g, b;
};

// The game's palette; colour indices 4 to 12 are never used by the screens.
constexpr Rgb palette[16] = {
    {0, 0, 0},       {158, 127, 95},  {128, 128, 128}, {192, 192, 192},
    {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {128, 128, 0},
    {128, 0, 0},     {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {79, 129, 189},  {218, 165, 32},  {166, 78, 78},
};

class Buffer {
public:
    Buffer();

    // Makes it what a new buffer is: spaces in grey, the cursor at the
    // top left, nothing run off. Filled in place: a copy of a blank buffer runs
    // many times slower wherever the two lie a few bytes apart in their pages.
    void clear();

    void set_attribute(uint8_t attribute) { attr_ = attribute; }
    uint8_t attribute() const { return attr_; }

    // Column 0 to 79, row 0 to 20; out-of-range values are clamped.
    void set_cursor(int x, int y);
    int cursor_x() const { return x_; }
    int cursor_y() const { return y_; } // Height when the text has run off the end
    // Whether the text has run off the end since the buffer was made (a
    // cleared buffer is a new one), wherever the cursor was set since.
    bool ran_off() const { return ran_off_; }

    // Writes at the cursor in the current attribute, advancing it: "\n" goes to
    // the start of the next row, "\t" fills spaces to the next multiple of 8,
    // "\b" moves one cell left, and a full row continues on the next. Text that
    // runs past the last cell is dropped: the buffer never scrolls.
    void write(std::string_view text);
    void put(char ch);

    const Cell& at(int x, int y) const { return cells_[y * Width + x]; }
    Cell& at(int x, int y) { return cells_[y * Width + x]; }
    std::string row_text(int y) const; // trailing spaces removed

private:
    Cell cells_[Width * Height];
    uint8_t attr_ = Attr::Grey;
    int x_ = 0;
    int y_ = 0;
    bool ran_off_ = false;
};

struct Event {
    enum class Type { Key, Mouse, End };
    Type type = Type::Key;
    bool down = true;   // Key: a key-down event
    uint8_t ch = 0;     // Key: the character, 0 for keys without one
    int x = 0, y = 0;   // Mouse: column and row
    uint32_t buttons = 0; // Mouse: button state
};

constexpr uint32_t Left_Button = 1;
constexpr uint32_t Right_Button = 2;
constexpr uint32_t Middle_Button = 4;
// Added to the state of a button release, a wheel turn and a click made with
// Shift, Alt or Ctrl held, so that none of them reads as a left click.
constexpr uint32_t Other_Mouse = 0x100;

enum class Frame {
    Complete, // a whole screen is now on the visible buffer (after a flip)
    Notice,   // a whole screen that waits for any key: the help or an ending screen
    Echo,     // a typed character or its erasure was written to the visible buffer
};

class Console {
public:
    virtual ~Console() = default;

    Buffer back;   // off-screen; the main screen is composed here
    Buffer screen; // what the player sees

    // Fixed 80 x 21 window, palette, title; the game's short name is how
    // messages about the console itself name the game ("Skarnwick 1"). Called
    // once after the world build.
    virtual void setup(const std::string& title, const std::string& game) = 0;
    // Hands the visible buffer to the device.
    virtual void present(Frame frame) = 0;
    // Blocks for the next event; Type::End once input has ended.
    virtual Event read_event() = 0;
    // Drops input that is already waiting (keys pressed while a screen was drawn).
    virtual void discard_input() = 0;
    // The short pause before each read, where the device wants one.
    virtual void pause() {}
    // Gives the device back as it was found. Safe to call more than once.
    virtual void restore() {}

    // The narration channel, for devices that read the game out beside the
    // screen (a page's live region): whether this one does, and a text to read
    // out, lines separated by "\n". The front end builds no text for a device
    // that does not narrate.
    virtual bool narrates() const { return false; }
    virtual void narrate(const std::string& /*text*/) {}

    // Copies back onto screen, cursor included, and presents the complete frame.
    void flip();
};

// Picks the back end for this process: the terminal when standard input and
// output are terminals that can draw, the plain console otherwise (on Windows:
// the Windows console, or plain when standard input is not a console). Asked
// for plain, it is the plain console whatever the process runs on.
std::unique_ptr<Console> open_console(bool plain = false);

// Ctrl-\ typed at a terminal reaches the game in every mode (any program of a
// foreground pipeline): from here on it ends the game without leaving a core
// file in the player's folder. Nothing where the platform has no such key.
void quit_key_without_core();

} // namespace con
