// The rules a running game keeps whatever the player types, clicks or leaves
// in a save file. The random-play soak test and the fuzzers check them after
// every command. Each check answers an empty text while the rules hold, or a
// sentence naming the first broken one, so that a fuzzer can print it and a
// test can show it. Nothing here uses a test framework.
#pragma once

#include <string>

#include "Engine.h"
#include "MemoryConsole.h"

// The world tables: load equals the number of carried items and is at most
// the carry limit; every loc is a room, Room_End or Carried; every state and
// name index and every flag in range; every exit a room or Room_End; the
// player in a room; over 0, 1 or 2; the command of the moment (verb, noun)
// pointing into the tables.
std::string broken_rule();

// Makes the console the one every screen is drawn on.
void attach_test_console(con::MemoryConsole& console);

// Composes what the player would see now on the attached console after a
// command whose outcome asked for next (the help screen first when it asked
// for help, then the main screen through redraw() while playing, the ending
// screen once over is set)
// and checks that it stayed inside the buffer: every cell a printable
// character in one of the screens' attributes, the menu bar, the prompt and
// the rule in their places, and player.line emptied by the redraw. Clears the
// console's recorded frames afterwards so that long runs stay small.
std::string screen_fault(con::MemoryConsole& console, Next next = Next::Main_Screen);

// The first of broken_rule() and screen_fault(), or an empty text when both
// hold: the check made after every command.
std::string first_fault(con::MemoryConsole& console, Next next = Next::Main_Screen);

// Every field that play can change, except the command of the moment (line,
// verb, noun), as one text: equal texts mean equal games.
std::string play_state();
