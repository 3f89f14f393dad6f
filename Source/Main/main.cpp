// The program's entry: builds the world, reads the command line, opens the
// console the process runs on (a terminal, or the plain console for pipes) and
// plays one game, or plays it line by line in the screen-reader mode. Whatever
// way the program leaves, the console is given back as it was found.
#include <iostream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "Save.h"
#endif

#include "Check.h"
#include "Frontend.h"
#include "Options.h"
#include "Reader.h"
#include "SaveFile.h"
#include "World.h"

namespace {

con::Console* opened = nullptr;

// A content assertion's report must land on a usable terminal.
void restore_before_report()
{
    if (opened)
        opened->restore();
}

} // namespace

#ifdef __EMSCRIPTEN__
// The page asks this of a file offered as the save before the stored save
// is touched. Called while the game waits, between commands; judging the file
// leaves the running game as it was.
extern "C" EMSCRIPTEN_KEEPALIVE int web_save_fits(const char* bytes, int size)
{
    return save_fits(std::string(bytes, static_cast<size_t>(size))) ? 1 : 0;
}
#endif

int main(int argc, char** argv)
{
    save_file::keep_running_past_size_limit();
    con::quit_key_without_core();
    build_keypad();
    build_world();
    Options options;
    if (std::optional<int> status = read_options(argc, argv, options, std::cout, std::cerr))
        return *status;
    if (options.mode == Options::Mode::Reader)
        return play_reader(std::cin, std::cout);
    std::unique_ptr<con::Console> console = con::open_console(options.mode == Options::Mode::Plain);
    opened = console.get();
    on_fatal = restore_before_report;
    int status = play(*console);
    console->restore();
    return status;
}
