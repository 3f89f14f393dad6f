// The plain console. Nothing but the screens is written: no escape sequences
// and no echo of typed keys, so the output can be read by a program or a
// person line by line. Output that cannot be written ends the program: a
// reader that has gone, or a full disk, would otherwise get a cut transcript
// and a game that plays on unseen.
#include "PlainConsole.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

namespace con {

PlainConsole::PlainConsole(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

void PlainConsole::setup(const std::string& /*title*/, const std::string& game)
{
    name_ = game;
}

void PlainConsole::present(Frame frame)
{
    if (frame == Frame::Echo)
        return;
    std::string text;
    for (int y = 0; y < Height; ++y)
        text += screen.row_text(y) + '\n';
    text += "\f\n";
    errno = 0;
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.flush(); // a driver on the other end of a pipe waits for each screen
    if (!out_)
        output_failed(name_, errno);
}

void output_failed(const std::string& game, int error)
{
    std::cerr << game << ": cannot write to standard output";
    if (error != 0)
        std::cerr << ": " << std::strerror(error);
    std::cerr << std::endl;
    std::_Exit(PlainConsole::Output_Failed);
}

Event PlainConsole::read_event()
{
    std::vector<Event> decoded;
    while (ready_.empty() && !ended_) {
        // Byte by byte, so that nothing is read beyond the key that is needed.
        auto byte = in_.rdbuf()->sbumpc();
        if (byte == std::char_traits<char>::eof()) {
            ended_ = true;
            decoder_.flush(decoded);
        } else {
            decoder_.feed(static_cast<uint8_t>(byte), decoded);
        }
        ready_.insert(ready_.end(), decoded.begin(), decoded.end());
        decoded.clear();
    }
    if (ready_.empty()) {
        Event end;
        end.type = Event::Type::End;
        return end;
    }
    Event event = ready_.front();
    ready_.pop_front();
    return event;
}

} // namespace con
