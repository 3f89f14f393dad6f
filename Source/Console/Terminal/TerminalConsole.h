// The terminal back end (POSIX): raw keys and xterm mouse reports in, the
// visible buffer drawn on the alternate screen where there is one, centred in
// a larger window, with only what the terminal's entry says it has. The
// terminal is given back as it was found on every way out, signals and
// crashes included.
#pragma once

#include <deque>
#include <string>

#include <termios.h>

#include "Console.h"
#include "Decoder.h"
#include "Encoder.h"
#include "TerminalInfo.h"

namespace con {

// The bytes that take the terminal: alternate screen, title pushed and set, a
// size asked of a smaller window (columns 0: none), mouse reports, the cursor
// shown, each where the terminal has it.
std::string take_sequence(const Abilities& abilities, const std::string& title, int columns, int rows);
// And that give it back: all of that undone, the screen cleared where the
// game's picture would stay, the size found put back (columns 0: none asked).
std::string give_back_sequence(const Abilities& abilities, int columns, int rows);

class TerminalConsole : public Console {
public:
    TerminalConsole(int in, int out, const Abilities& abilities);
    // An xterm-like terminal; `erase_paints`: it erases in the current
    // background colour.
    TerminalConsole(int in, int out, Colours colours, bool erase_paints = true);
    ~TerminalConsole() override;

    void setup(const std::string& title, const std::string& game) override;
    void present(Frame frame) override;
    Event read_event() override;
    void discard_input() override;
    void restore() override;

private:
    void start();
    void enter();
    std::string enter_bytes() const;
    std::string leave_bytes(bool for_good) const;
    void leave(bool for_good);
    void suspend();
    void handle_signals(); // ends the program once it is asked to end
    void check_size(bool redraw);
    void resize();
    void draw(bool full);
    void send(const std::string& bytes);
    void take_input(int timeout_ms);

    int in_, out_;
    Abilities abilities_;
    std::string title_;
    termios saved_{};
    bool started_ = false;
    bool closed_ = false;
    bool raw_ = false;
    bool small_ = false;
    int columns_ = 0, rows_ = 0;   // the terminal's size now
    int found_columns_ = 0, found_rows_ = 0; // and as it was found
    int asked_columns_ = 0, asked_rows_ = 0; // the size asked of a smaller window, 0: none
    Encoder encoder_;              // knows what the terminal shows
    Decoder decoder_;
    std::deque<Event> ready_;
    bool ended_ = false;
};

} // namespace con
