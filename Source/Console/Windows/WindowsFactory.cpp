// Choosing the back end on Windows: the Windows console when both standard
// input and output are consoles, the plain console otherwise (a pipe, a file,
// a transcript), with the same contract and the same bytes as on Linux.
#include <cstdio>
#include <iostream>

#include <fcntl.h>
#include <io.h>

#include "PlainConsole.h"
#include "WindowsConsole.h"

namespace con {

std::unique_ptr<Console> open_console(bool plain)
{
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!plain && GetConsoleMode(in, &mode) && GetConsoleMode(out, &mode))
        return std::make_unique<WindowsConsole>(in, out);
    // Text mode would turn "\n" into "\r\n" on the way out, and on the way in
    // swallow the "\r" of "\r\n" and end the input at a Ctrl-Z byte.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    return std::make_unique<PlainConsole>(std::cin, std::cout);
}

void quit_key_without_core() {}

} // namespace con
