// Fuzzer: playing on from a resumed file. The input is a save text (plain,
// unshifted: the harness shifts it into the file as the game would), a NUL
// byte, then typed lines as the command fuzzer reads them. A file the loader
// accepts must be a game that can be played on: whatever commands follow,
// every rule holds after each one and nothing stops the program. This finds
// files whose every value is in range but that describe a game no play can
// reach, such as an item already revealed while the item hiding it still
// waits to be searched.
#include <cstring>

#include "Defs.h"
#include "Engine.h"
#include "Frontend.h"
#include "Harness.h"
#include "Invariants.h"
#include "Save.h"
#include "Tables.h"
#include "World.h"

namespace {

con::MemoryConsole* memory = nullptr;
const Tables* built = nullptr; // the world a new game starts in

// The text of where it failed is made only for a finding.
void check(size_t n, const std::vector<std::string>& commands, Next next = Next::Main_Screen)
{
    std::string fault = first_fault(*memory, next);
    if (!fault.empty())
        finding(fault + ", after " + (n == 0 ? "the resume" : command_named(n - 1, commands[n - 1])));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    enter_scratch_folder(argc, argv);
    memory = new con::MemoryConsole; // lives as long as the process
    attach_test_console(*memory);
    build_keypad();
    build_world();
    built = new Tables(Tables::taken());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    std::string text(input.substr(0, split));
    const std::vector<std::string> commands =
        front_end_commands(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));

    built->lay();
    byte_shift(text, true);
    put_file(player.Title.save_file, text);
    if (command("resume").stored != Stored::Resumed)
        return 0;
    check(0, commands);
    for (size_t n = 0; n < commands.size() && player.over == Over::Playing; ++n)
        check(n + 1, commands, command(commands[n]).next);
    return 0;
}
