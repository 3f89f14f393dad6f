// Fuzzer: typed command lines. The input is read as the lines a player types;
// each command the front end would hand over goes to the engine on a fresh world
// of the game this program is built for (built once, and copied back before
// every input), "new", "save" and "resume" included (the save file lives in a
// scratch folder and is removed before every input, so an input always plays
// the same game). After every
// command the world's rules are checked and the screen is composed; a resume
// must give back exactly the game last saved, and "new" a fresh game. Once the
// game is over no further command is taken.
#include <cstdio>

#include "Defs.h"
#include "Engine.h"
#include "Frontend.h"
#include "Harness.h"
#include "Invariants.h"
#include "Tables.h"
#include "World.h"

namespace {

con::MemoryConsole* memory = nullptr;
std::string fresh;             // play_state() of a new game
const Tables* built = nullptr; // the world a new game starts in

// The text of where it failed is made only for a finding.
void check(size_t n, const std::string& command, Next next = Next::Main_Screen)
{
    std::string fault = first_fault(*memory, next);
    if (!fault.empty())
        finding(fault + ", after " + (command.empty() ? "the world build" : command_named(n, command)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    enter_scratch_folder(argc, argv);
    memory = new con::MemoryConsole; // lives as long as the process
    attach_test_console(*memory);
    build_keypad();
    build_world();
    fresh = play_state();
    built = new Tables(Tables::taken());
    // Every input starts from this very world, so its rules and its first
    // screen are checked once, here.
    check(0, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> commands =
        front_end_commands(std::string_view(reinterpret_cast<const char*>(data), size));
    built->lay();
    std::remove(player.Title.save_file.c_str());
    std::string saved;
    for (size_t n = 0; n < commands.size() && player.over == Over::Playing; ++n) {
        const std::string& line = commands[n];
        // Any line whose act is new, save or resume does it ("save it" saves too),
        // so the outcome decides, not the text.
        const Outcome outcome = command(line);
        if (outcome.stored == Stored::Saved)
            saved = play_state();
        else if (outcome.stored == Stored::Resumed && play_state() != saved)
            finding("the resumed game is not the one saved, after " + command_named(n, line));
        else if (outcome.stored == Stored::New_Game && play_state() != fresh)
            finding("the new game is not a fresh one, after " + command_named(n, line));
        check(n, line, outcome.next);
    }
    return 0;
}
