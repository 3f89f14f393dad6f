// Choosing the back end on POSIX systems: the terminal when both standard
// input and output are terminals that can draw, the plain console otherwise.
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
    if (!plain && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && term && *term && std::strcmp(term, "dumb") != 0)
        return std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO,
                                                 colours_for(term, std::getenv("COLORTERM")),
                                                 erase_paints_for(term, std::getenv("TMUX")));
    return std::make_unique<PlainConsole>(std::cin, std::cout);
}

} // namespace con
