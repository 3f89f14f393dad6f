// Choosing the back end in a browser: there is only the page, plain or not.
#include "WebConsole.h"

namespace con {

std::unique_ptr<Console> open_console(bool)
{
    return std::make_unique<WebConsole>();
}

void quit_key_without_core() {}

} // namespace con
