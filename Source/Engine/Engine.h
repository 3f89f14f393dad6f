// The engine as a front end calls it: a command goes in and its outcome comes
// out. The engine never draws, never waits for a key and never calls back into
// a front end; the outcome says what to show next, and the front end decides
// how to show it and when to read the next key. New, save and resume run
// inside the call, through the platform's save file (SaveFile.h).
#pragma once

#include <cstdint>
#include <string>

#include "Defs.h"

// What the front end shows once a command has run.
enum class Next : uint8_t {
    Nothing,     // the line held no word: no command ran, the screen stays
    Main_Screen, // the main screen with the reply
    Help,        // the help screen; after its key, the main screen with the reply
    Ending,      // the ending screen with the reply; the outcome's over says which
};

// What a "new", "save" or "resume" did; Nothing for every other command.
enum class Stored : uint8_t {
    Nothing,
    New_Game,   // a fresh world, the opening message as the reply
    Saved,      // the save file holds the running game
    Not_Saved,  // the platform could not put the save in place
    Resumed,    // the running game is the one the file holds
    No_Save,    // there was no save file to resume from
    Not_A_Save, // the file is no save of this game; nothing changed
};

struct Outcome {
    std::string reply; // also left in player.line, where the main screen finds it
    Next next = Next::Nothing;
    Stored stored = Stored::Nothing;
    Over over = Over::Playing;
};

// Runs one command line, typed or a menu label's command ("new", "n", "get"),
// on the running game. Call only while the game is being played.
Outcome command(const std::string& line);
