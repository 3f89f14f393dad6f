// Fuzzer: typed command lines. The input is read as the lines a player types;
// each command the front end would hand over goes to parse() on a freshly
// built world of the game this program is built for, "new", "save" and
// "resume" included (the save file lives in a scratch folder and is removed
// before every input, so an input always plays the same game). After every
// command the world's rules are checked and the screen is composed; once the
// game is over no further command is taken.
#include <cstdio>

#include "Defs.h"
#include "Frontend.h"
#include "Harness.h"
#include "Invariants.h"
#include "World.h"

namespace {

con::MemoryConsole* memory = nullptr;

void check(const std::string& after)
{
    std::string fault = broken_rule();
    if (fault.empty())
        fault = screen_fault(*memory);
    if (!fault.empty())
        finding(fault + ", after " + after);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    enter_scratch_folder();
    memory = new con::MemoryConsole; // lives as long as the process
    attach_test_console(*memory);
    build_keypad();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> commands =
        front_end_commands(std::string_view(reinterpret_cast<const char*>(data), size));
    build_world();
    std::remove(player.Title[2].c_str());
    check("the world build");
    for (size_t n = 0; n < commands.size() && player.over == 0; ++n) {
        player.line = commands[n];
        player.parse();
        check("command " + std::to_string(n) + " \"" + commands[n] + "\"");
    }
    return 0;
}
