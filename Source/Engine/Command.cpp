// The engine's one entry: a command line in, its outcome out. Parsing and
// the act run first; the save file's part of a save or a resume is the
// command's last step, called straight from here, so that on a platform whose
// storage answers later (a browser) the wait is never inside the act table's
// call.
#include "Engine.h"

#include "Save.h"
#include "World.h"

Outcome command(const std::string& line)
{
    Outcome outcome;
    if (line.find_first_not_of(' ') == std::string::npos) {
        player.line.clear();
        return outcome;
    }
    player.line = line;
    player.parse();
    outcome.stored = storage_step();
#ifndef NDEBUG
    // Where the builds that play the tests find it, right after the command
    // that changed the exit; every build finds it at the next save.
    check_fixed_exits();
#endif
    outcome.reply = player.line;
    outcome.over = player.over;
    if (player.over != Over::Playing)
        outcome.next = Next::Ending;
    else if (player.verb == std::pair{uint32_t{Info}, uint32_t{0}})
        outcome.next = Next::Help;
    else
        outcome.next = Next::Main_Screen;
    return outcome;
}
