// The program's entry: builds the world, opens the console the process runs
// on (a terminal, or the plain console for pipes) and plays one game. Whatever
// way the program leaves, the console is given back as it was found.
#include "Check.h"
#include "Engine.h"
#include "Frontend.h"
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

int main()
{
    build_keypad();
    build_world();
    std::unique_ptr<con::Console> console = con::open_console();
    opened = console.get();
    on_fatal = restore_before_report;
    help_screen = show_help;
    int status = play(*console);
    console->restore();
    return status;
}
