// The in-memory console for tests: input is a scripted queue of events, output
// is a record of every frame presented. Nothing touches a real device, so tests
// of the screens and the input loop run anywhere.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "Console.h"

namespace con {

class MemoryConsole : public Console {
public:
    // Scripting the input; each helper appends to the queue and returns the
    // console so that a script reads as one chain.
    MemoryConsole& type(std::string_view text); // one key-down per byte, as it stands
    MemoryConsole& enter();                     // key-down 13
    MemoryConsole& backspace();                 // key-down 8
    MemoryConsole& command(std::string_view text) { return type(text).enter(); }
    MemoryConsole& key(uint8_t ch, bool down = true);
    MemoryConsole& click(int x, int y, uint32_t buttons = Left_Button);
    MemoryConsole& push(const Event& event);
    MemoryConsole& end(); // an explicit end of input (also given once the queue runs out)
    // Keys that arrive while a screen is still being drawn: the next
    // discard_input drops them (the keys queued by the other helpers stay).
    MemoryConsole& type_ahead(std::string_view text);

    // What the program did with the device.
    std::vector<Buffer> frames; // a copy of `screen` at every Complete frame
    std::vector<Buffer> echoes; // a copy of `screen` at every Echo frame
    std::string title;          // as given to setup
    int setups = 0;
    int discards = 0;
    int pauses = 0;
    int restores = 0;
    // Whether the console narrates, off unless a test turns it on; every text
    // handed to narrate is kept, asked for or not.
    bool narrating = false;
    std::vector<std::string> narrations;

    // Events still waiting to be read.
    size_t waiting() const { return queue_.size(); }

    void setup(const std::string& title, const std::string& game) override;
    void present(Frame frame) override;
    Event read_event() override;
    void discard_input() override;
    void pause() override { ++pauses; }
    void restore() override { ++restores; }
    bool narrates() const override { return narrating; }
    void narrate(const std::string& text) override { narrations.push_back(text); }

private:
    struct Scripted {
        Event event;
        bool ahead = false; // dropped by discard_input
    };
    std::deque<Scripted> queue_;
};

// The 21 rows of a buffer as text, trailing spaces removed, each ending in a
// line break: a readable picture of a screen for test failures.
std::string screen_text(const Buffer& buffer);

} // namespace con
