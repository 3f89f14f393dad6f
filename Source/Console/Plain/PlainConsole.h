// The plain console for pipes, transcripts and screen readers: key presses come
// from a byte stream, and every complete screen goes out as 21 text lines and a
// form-feed line. Standard C++ streams only, so it builds on every platform.
#pragma once

#include <deque>
#include <iosfwd>
#include <string>

#include "Console.h"
#include "Decoder.h"

namespace con {

class PlainConsole : public Console {
public:
    // The exit status when the screens cannot be written.
    static constexpr int Output_Failed = 1;

    PlainConsole(std::istream& in, std::ostream& out);

    void setup(const std::string& title, const std::string& game) override;
    void present(Frame frame) override;
    Event read_event() override;
    // Keys are never dropped here: a script's input is all "typed ahead".
    void discard_input() override {}

private:
    std::istream& in_;
    std::ostream& out_;
    Decoder decoder_;
    std::deque<Event> ready_;
    bool ended_ = false;
    std::string name_ = "Skarnwick";
};

// Ends the program at once when its text cannot be written to standard output,
// with a one-line report on standard error naming the game ("Skarnwick 1") and
// the error, and the status PlainConsole::Output_Failed. Nobody would see the
// game going on, and endless input would keep it busy for nothing.
[[noreturn]] void output_failed(const std::string& game, int error);

} // namespace con
