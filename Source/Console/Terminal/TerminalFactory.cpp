// Choosing the back end on POSIX systems: the terminal when both standard
// input and output are terminals that can draw (by their terminfo entry, or
// xterm-like without one), the plain console otherwise.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <unistd.h>

#include "PlainConsole.h"
#include "TerminalConsole.h"

namespace con {

std::unique_ptr<Console> open_console(bool plain)
{
    const char* term = std::getenv("TERM");
    if (!plain && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && term && *term && std::strcmp(term, "dumb") != 0) {
        std::optional<Terminfo> entry = load_terminfo(
            term, terminfo_folders(std::getenv("TERMINFO"), std::getenv("HOME"), std::getenv("TERMINFO_DIRS")));
        Terminal_Environment environment{term, std::getenv("COLORTERM"), std::getenv("TMUX"), std::getenv("STY")};
        Abilities abilities = abilities_for(environment, entry ? &*entry : nullptr);
        if (abilities.draws)
            return std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO, abilities);
    }
    return std::make_unique<PlainConsole>(std::cin, std::cout);
}

} // namespace con
