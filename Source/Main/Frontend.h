// The console front end: the main loop and input, the main screen with its
// status panel, and the help and ending screens. Written once against the
// console interface; it reads the world tables, hands each command to the
// engine's command() and shows what the outcome asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Console.h"
#include "Defs.h"

// The console every screen is drawn on; set by play() (or by a test).
void attach(con::Console& console);
con::Console& console();

// The menu bar: 80 characters on the top row, its labels are the click targets.
extern const std::string menu;

// The digits in direction order: digit k moves in direction keypad.find(k).
extern std::string keypad;
void build_keypad();

// What read_key() waited for. A menu click is its own kind, so no typed byte can
// be mistaken for one. Ended comes once input has ended, on whichever screen
// the program is waiting, and the program then ends normally.
struct Key {
    enum Kind { Typed, Click, Ended } kind = Typed;
    uint8_t ch = 0; // Typed: the character, 0 for keys without one
};

// The command line as the player has typed it so far, or a clicked label's
// command: the front end's own, handed to the engine's command() whole.
extern std::string typed_line;

// Waits for the next usable event. With clicks accepted, a left click (or a
// drag with the left button held) on a menu label answers Click and leaves the
// label's command in typed_line.
Key read_key(bool clicks);
// Whether column x of the top row lies on a label; if so typed_line is its command.
bool menu_hit(int x);

// Applies one typed key to typed_line: letters in lower
// case and single spaces up to 75 characters, Backspace, Enter, and a digit,
// which replaces the line with its direction. Answers true when the key hands
// the line to the engine (Enter on a non-empty line, or a digit). Each change
// to the line is shown through echo, when given.
bool type_key(uint8_t ch, void (*echo)(const std::string&));
// One pass of the loop: reads one key and acts on it. Answers false once
// input has ended.
bool loop_pass();
// Everything of the main routine after the world build: console set-up, first
// screen, the loop, the ending screen and its key. Answers the exit status, 0.
int play(con::Console& console);

// Screen operations.
void setup_console();
void redraw();
void clear_screen(con::Buffer& buffer);
std::string wrap(const std::string& text);
void write_coloured(const std::string& text);
void end_line();
// A text as write_coloured shows it, without the colours.
std::string uncoloured(const std::string& text);
std::string exit_list(bool commas);
std::string item_list(bool sentences);
void main_screen();
void status_panel();

// The pieces of the main screen that other ways of showing the game share.
std::string area_name();            // the room's area, first letter raised
std::string room_heading();         // "{room}: {exits}."
std::string weight_count();         // "Weight {load}/{limit}"
std::string relic_count();          // "Relics {at start}/{total}"

// The two full screens written straight to the visible buffer, each ending
// in its key prompt; the caller waits for the key.
void show_help();
void show_ending();

// A piece of screen text in its attribute.
struct Styled {
    uint8_t attribute;
    std::string text;
};
// The help screen's text above its closing line, in the order written.
std::vector<Styled> help_text();
// The ending screen's last line, for the game as it ended.
std::string ending_text();
