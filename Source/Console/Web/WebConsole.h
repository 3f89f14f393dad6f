// The browser back end (Emscripten): the visible buffer goes to the page as
// cells to draw, and the page's queue of keys and clicks comes back as events.
// Waiting for an event sleeps through Asyncify, so the one main loop runs
// unchanged inside the page. The page itself lives in web/.
#pragma once

#include <cstdint>

#include "Console.h"

namespace con {

class WebConsole : public Console {
public:
    WebConsole();

    void setup(const std::string& title, const std::string& game) override;
    void present(Frame frame) override;
    Event read_event() override;
    void discard_input() override;
    // The game has ended: the page offers to play again.
    void restore() override;
    // The page reads the game's narration out in its live region.
    bool narrates() const override { return true; }
    void narrate(const std::string& text) override;

private:
    // Each cell as its character in the low byte and its attribute in the high
    // byte, the form the page reads straight from the module's memory.
    uint16_t cells_[Width * Height];
    bool ended_ = false;
};

} // namespace con
