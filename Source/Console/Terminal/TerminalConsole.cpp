// The terminal back end: taking the terminal and giving it back, frames sent
// whole, keys read through the decoder with a short wait after a lone ESC, and
// what the signals flagged (Signals.cpp) acted on between frames, so that a
// frame is never cut in the middle of an escape sequence.
#include "TerminalConsole.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "Signals.h"

namespace con {

namespace {

// How long the rest of an escape sequence may take to arrive before the ESC
// counts as a key of its own.
constexpr int Escape_Wait_Ms = 40;

// Mouse reports of presses and releases (which the Linux console's mouse
// knows too), of drags where the terminal has them, in SGR form where it has
// that.
const char* const Mouse_On = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
const char* const Mouse_Off = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

std::string size_request(int columns, int rows)
{
    return "\x1b[8;" + std::to_string(rows) + ';' + std::to_string(columns) + 't';
}

std::string clean_title(const std::string& title)
{
    std::string clean;
    for (char ch : title)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F)
            clean += ch;
    return clean;
}

} // namespace

std::string take_sequence(const Abilities& abilities, const std::string& title, int columns, int rows)
{
    std::string bytes;
    if (abilities.alternate_screen)
        bytes += "\x1b[?1049h";
    if (abilities.title)
        bytes += "\x1b[22;0t\x1b]0;" + title + "\x07";
    if (columns > 0)
        bytes += size_request(columns, rows);
    if (abilities.mouse)
        bytes += Mouse_On;
    if (abilities.cursor_shown)
        bytes += "\x1b[?25h";
    return bytes;
}

// CAN first: should a frame have been cut short, it ends the open sequence.
// Where the game's picture would stay on the shell's screen, it is cleared in
// the terminal's own colours, the cursor at the top.
std::string give_back_sequence(const Abilities& abilities, int columns, int rows)
{
    std::string bytes = "\x18\x1b[0m";
    if (abilities.mouse)
        bytes += Mouse_Off;
    if (abilities.cursor_shown)
        bytes += "\x1b[?25h";
    if (abilities.clear_at_exit)
        bytes += "\x1b[H\x1b[2J";
    if (abilities.alternate_screen)
        bytes += "\x1b[?1049l";
    if (abilities.title)
        bytes += "\x1b[23;0t";
    if (columns > 0)
        bytes += size_request(columns, rows);
    return bytes;
}

TerminalConsole::TerminalConsole(int in, int out, const Abilities& abilities)
    : in_(in), out_(out), abilities_(abilities),
      encoder_(abilities.colours, abilities.erase_paints, abilities.moves)
{
}

TerminalConsole::TerminalConsole(int in, int out, Colours colours, bool erase_paints)
    : TerminalConsole(in, out, [&] {
          Abilities abilities;
          abilities.colours = colours;
          abilities.erase_paints = erase_paints;
          return abilities;
      }())
{
}

TerminalConsole::~TerminalConsole()
{
    restore();
}

void TerminalConsole::setup(const std::string& title, const std::string& /*game*/)
{
    title_ = clean_title(title);
    start();
}

// Everything is taken over on the first use, so that a program stopped by a
// content defect before its first screen leaves the terminal untouched.
void TerminalConsole::start()
{
    if (started_ || closed_)
        return;
    started_ = true;
    tcgetattr(in_, &saved_);
    winsize size{};
    if (ioctl(out_, TIOCGWINSZ, &size) == 0) {
        found_columns_ = size.ws_col;
        found_rows_ = size.ws_row;
    }
    // Only a window too small for the game is asked to grow, and only as far
    // as it must.
    if (abilities_.window_size && found_columns_ > 0 && found_rows_ > 0 &&
        (found_columns_ < Width || found_rows_ < Height)) {
        asked_columns_ = std::max(found_columns_, Width);
        asked_rows_ = std::max(found_rows_, Height);
    }
    signals::take(*this, in_, out_, saved_, leave_bytes(true));
    enter();
    check_size(false);
}

void TerminalConsole::enter()
{
    termios raw = saved_;
    // No line editing, no echo, no flow control, Enter as it is sent; ISIG stays
    // on so that Ctrl-C and Ctrl-Z remain signals. Ctrl-\ becomes a key like any
    // other control key: its signal would end the game with a core file.
    raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    raw.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | INPCK);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    tcsetattr(in_, TCSADRAIN, &raw);
    raw_ = true;
    signals::set_raw(true);
    send(enter_bytes());
}

std::string TerminalConsole::enter_bytes() const
{
    return take_sequence(abilities_, title_, asked_columns_, asked_rows_);
}

std::string TerminalConsole::leave_bytes(bool for_good) const
{
    return give_back_sequence(abilities_, for_good && asked_columns_ > 0 ? found_columns_ : 0, found_rows_);
}

// The handlers still see the terminal as raw until its modes are back: a quit
// while these bytes are stuck gives it back from there.
void TerminalConsole::leave(bool for_good)
{
    if (!raw_)
        return;
    send(leave_bytes(for_good));
    tcsetattr(in_, TCSANOW, &saved_); // not waiting for output a stuck terminal never takes
    signals::set_raw(false);
    raw_ = false;
}

void TerminalConsole::restore()
{
    if (!started_ || closed_)
        return;
    closed_ = true;
    leave(true);
    signals::release(*this);
    if (int sig = signals::quit()) // arrived while the terminal was being given back
        end_by_signal(sig);
}

// Ctrl-Z: the terminal is given back, the process stops, and on resuming
// everything is taken again and drawn in full.
void TerminalConsole::suspend()
{
    leave(false);
    signals::stop_here();
    enter();
    check_size(true);
}

void TerminalConsole::handle_signals()
{
    if (int sig = signals::quit())
        end_by_signal(sig);
    if (signals::take_stop())
        suspend();
    if (signals::take_continue()) {
        // Stopped by other means (SIGSTOP): the shell may have reset the modes.
        leave(false);
        enter();
        check_size(true);
    }
    if (signals::take_resize())
        check_size(true);
}

void TerminalConsole::check_size(bool redraw)
{
    winsize size{};
    if (ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        columns_ = size.ws_col;
        rows_ = size.ws_row;
    } else {
        columns_ = Width; // unknown: assume the size asked for
        rows_ = Height;
    }
    bool small = columns_ < Width || rows_ < Height;
    if (small) {
        small_ = true;
        encoder_.forget();
        send(encode_note(columns_, rows_));
    } else if (small_ || redraw) {
        small_ = false;
        resize();
        draw(true);
    } else {
        resize();
    }
}

// The game centred in the window, and clicks read in its cells.
void TerminalConsole::resize()
{
    encoder_.resize(columns_, rows_);
    decoder_.set_origin(encoder_.left(), encoder_.top());
}

void TerminalConsole::draw(bool full)
{
    if (full)
        encoder_.forget();
    send(encoder_.frame(screen));
}

void TerminalConsole::present(Frame)
{
    start();
    if (closed_ || !raw_ || small_)
        return;
    draw(false);
}

// One write for the whole frame; a short write (a signal, a full pipe) is
// continued, never abandoned halfway through a sequence, unless the program is
// asked to end while the write waits.
void TerminalConsole::send(const std::string& bytes)
{
    signals::set_writing(true);
    if (int sig = signals::quit())
        end_by_signal(sig);
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = write(out_, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break; // the terminal has gone
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    signals::set_writing(false);
}

// Waits up to the timeout (-1: for ever) for input or a signal, then decodes
// whatever has arrived.
void TerminalConsole::take_input(int timeout_ms)
{
    pollfd fds[2] = {{in_, POLLIN, 0}, {signals::wake_fd(), POLLIN, 0}};
    int count = poll(fds, fds[1].fd >= 0 ? 2 : 1, timeout_ms);
    std::vector<Event> events;
    if (count == 0) {
        decoder_.flush(events); // the pause after a lone ESC
    } else if (count > 0) {
        if (fds[1].revents)
            signals::drain_wake();
        if (fds[0].revents) {
            char bytes[4096];
            ssize_t n = read(in_, bytes, sizeof bytes);
            if (n > 0) {
                decoder_.feed(std::string_view(bytes, static_cast<size_t>(n)), events);
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                ended_ = true;
                decoder_.flush(events);
            }
        }
    }
    ready_.insert(ready_.end(), events.begin(), events.end());
}

Event TerminalConsole::read_event()
{
    start();
    for (;;) {
        if (!closed_)
            handle_signals();
        if (closed_ || (ended_ && ready_.empty())) {
            restore();
            Event end;
            end.type = Event::Type::End;
            return end;
        }
        if (!ready_.empty()) {
            Event event = ready_.front();
            ready_.pop_front();
            return event;
        }
        take_input(decoder_.pending() ? Escape_Wait_Ms : -1);
    }
}

// Reads and drops what is already waiting. The bytes still pass through the
// decoder, so a sequence that is only half read when the dropping stops is
// still recognised as one when the rest arrives.
void TerminalConsole::discard_input()
{
    ready_.clear();
    std::vector<Event> dropped;
    for (;;) {
        pollfd fd{in_, POLLIN, 0};
        if (poll(&fd, 1, 0) <= 0 || !(fd.revents & POLLIN))
            return;
        char bytes[4096];
        ssize_t n = read(in_, bytes, sizeof bytes);
        if (n <= 0)
            return;
        decoder_.feed(std::string_view(bytes, static_cast<size_t>(n)), dropped);
        dropped.clear();
    }
}

} // namespace con
