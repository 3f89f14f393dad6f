// The pieces of the save file: the text of the running game, the byte shift
// that hides it, and the loader that lays a text over the running game only
// when every value fits. The Game act handler in Game.cpp puts them together
// with the file itself; the tests reach them through this header.
#pragma once

#include <filesystem>
#include <string>

#include "Engine.h"

// The saved values of the running game in file order, each followed by one
// space except the last.
std::string save_text();

// Shifts the byte at position i of a text of n bytes by (i + n) modulo 256:
// up when writing, back down when reading.
void byte_shift(std::string& text, bool adding);

// Checks the whole unshifted text against the running world and stores it
// only if every value is present, in range and nothing is left over. Answers
// whether it stored; a false answer has changed nothing.
bool load_text(const std::string& text);

// Whether the bytes of a save file (shifted, as on disk) would resume: the
// same checks as resume, answered without changing the running game.
bool save_fits(std::string bytes);

// The Game act's part that needs the save file, for the command that just
// ran: writes the save or resumes from it, leaving the reply in player.line,
// and answers what the act did. Called by command() once the act has run.
Stored storage_step();

// The folder the game saves in and resumes from; empty for the current folder.
// The file keeps its name in any folder.
extern std::filesystem::path save_folder;
