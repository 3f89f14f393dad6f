// The terminal back end. Signal handlers only set a flag and wake the reader
// through a pipe; the reader restores or redraws between frames, so a frame is
// never cut in the middle of an escape sequence. Every signal that would end
// the program is caught while the terminal is ours: the terminal is given back
// (a prepared restoring string and the saved modes, both async-signal-safe)
// and the program then dies of that signal as it would have. Crashes, and a
// quit while a write is stuck on a terminal that reads nothing, do this from
// the handler itself.
#include "TerminalConsole.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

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

namespace {

// Giving the terminal back from a handler may not wait on a terminal that reads
// nothing: a few short chances to take the bytes, then the modes regardless.
constexpr int Give_Back_Tries = 4;
constexpr int Give_Back_Wait_Ms = 50;

volatile sig_atomic_t quit_signal = 0; // the first signal asking the program to end
volatile sig_atomic_t stop_flag = 0;
volatile sig_atomic_t continue_flag = 0;
volatile sig_atomic_t resize_flag = 0;
volatile sig_atomic_t writing = 0; // inside a write to the terminal, which may block
int wake_pipe[2] = {-1, -1};

// For the handlers: set only while the terminal is raw, prepared beforehand.
volatile sig_atomic_t terminal_raw = 0;
int give_back_in = -1, give_back_out = -1;
termios give_back_modes{};
char give_back_bytes[128];
size_t give_back_length = 0;

TerminalConsole* open_terminal = nullptr;

// Signals the game acts on between frames.
const int flag_signals[] = {SIGTSTP, SIGCONT, SIGWINCH};
// Signals whose default ends the program, sent from outside (or typed).
const int quit_signals[] = {
    SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGXCPU,
#ifdef __linux__
    SIGPOLL, SIGPWR, SIGSTKFLT,
#endif
};
// Signals of a fault in the program itself, which cannot wait for the loop.
const int crash_signals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE, SIGTRAP, SIGSYS, SIGXFSZ};

#ifdef NSIG
constexpr int Signal_Count = NSIG;
#else
constexpr int Signal_Count = 65;
#endif
struct sigaction previous[Signal_Count];
bool caught[Signal_Count];

void give_back()
{
    int flags = fcntl(give_back_out, F_GETFL);
    bool nonblocking = flags >= 0 && fcntl(give_back_out, F_SETFL, flags | O_NONBLOCK) == 0;
    const char* p = give_back_bytes;
    size_t left = give_back_length;
    for (int tries = 0; left > 0 && tries < Give_Back_Tries;) {
        ssize_t n = write(give_back_out, p, left);
        if (n > 0) {
            p += n;
            left -= static_cast<size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            pollfd fd{give_back_out, POLLOUT, 0};
            poll(&fd, 1, Give_Back_Wait_Ms);
            ++tries;
        } else {
            break; // the terminal has gone
        }
    }
    if (nonblocking)
        fcntl(give_back_out, F_SETFL, flags); // the shell shares this file description
    tcsetattr(give_back_in, TCSANOW, &give_back_modes);
}

void on_flag_signal(int sig)
{
    int saved_errno = errno;
    switch (sig) {
    case SIGTSTP: stop_flag = 1; break;
    case SIGCONT: continue_flag = 1; break;
    case SIGWINCH: resize_flag = 1; break;
    default:
        if (!quit_signal)
            quit_signal = sig;
        // A write the terminal does not take would keep the loop from ever
        // seeing the flag.
        if (writing)
            end_by_signal(quit_signal);
        break;
    }
    if (wake_pipe[1] >= 0) {
        char byte = 0;
        [[maybe_unused]] auto written = write(wake_pipe[1], &byte, 1);
    }
    errno = saved_errno;
}

void on_crash_signal(int sig)
{
    end_by_signal(sig);
}

// A signal ignored when the game starts (nohup, a background job) stays ignored.
void catch_signal(int sig, void (*handler)(int))
{
    struct sigaction now{};
    if (sig <= 0 || sig >= Signal_Count || sigaction(sig, nullptr, &now) != 0)
        return;
    if (!(now.sa_flags & SA_SIGINFO) && now.sa_handler == SIG_IGN)
        return;
    struct sigaction action{};
    sigemptyset(&action.sa_mask);
    action.sa_handler = handler; // no SA_RESTART: a blocked poll or write returns
    caught[sig] = sigaction(sig, &action, &previous[sig]) == 0;
}

void install_handlers()
{
    if (wake_pipe[0] < 0 && pipe(wake_pipe) == 0)
        for (int fd : wake_pipe) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    for (int sig : flag_signals)
        catch_signal(sig, on_flag_signal);
    for (int sig : quit_signals)
        catch_signal(sig, on_flag_signal);
#ifdef SIGRTMIN
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        catch_signal(sig, on_flag_signal);
#endif
    for (int sig : crash_signals)
        catch_signal(sig, on_crash_signal);
}

void remove_handlers()
{
    for (int sig = 1; sig < Signal_Count; ++sig)
        if (caught[sig]) {
            sigaction(sig, &previous[sig], nullptr);
            caught[sig] = false;
        }
}

void restore_at_exit()
{
    if (open_terminal)
        open_terminal->restore();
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

void end_by_signal(int sig)
{
    // A second signal may not cut the giving back short.
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, nullptr);
    if (terminal_raw) {
        terminal_raw = 0;
        give_back();
    }
    // Ctrl-\ is a key the player can type: no core file in the player's folder.
    if (sig == SIGQUIT) {
        rlimit core{};
        if (getrlimit(RLIMIT_CORE, &core) == 0) {
            core.rlim_cur = 0;
            setrlimit(RLIMIT_CORE, &core);
        }
    }
    struct sigaction fallback{};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(sig, &fallback, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    _exit(128 + sig);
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

void TerminalConsole::setup(const std::string& title)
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
    open_terminal = this;
    static bool registered = false;
    if (!registered)
        registered = std::atexit(restore_at_exit) == 0;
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
    std::string bytes = leave_bytes(true);
    give_back_length = std::min(bytes.size(), sizeof give_back_bytes);
    std::memcpy(give_back_bytes, bytes.data(), give_back_length);
    give_back_in = in_;
    give_back_out = out_;
    give_back_modes = saved_;
    quit_signal = 0;
    stop_flag = 0;
    continue_flag = 0;
    resize_flag = 0;
    install_handlers();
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
    terminal_raw = 1;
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
    terminal_raw = 0;
    raw_ = false;
}

void TerminalConsole::restore()
{
    if (!started_ || closed_)
        return;
    closed_ = true;
    leave(true);
    remove_handlers();
    if (open_terminal == this)
        open_terminal = nullptr;
    if (quit_signal) // arrived while the terminal was being given back
        end_by_signal(quit_signal);
}

// Ctrl-Z: the terminal is given back, the process stops, and on resuming
// everything is taken again and drawn in full.
void TerminalConsole::suspend()
{
    leave(false);
    struct sigaction stop{}, ours{};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &ours);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);
    sigaction(SIGTSTP, &ours, nullptr);
    continue_flag = 0;
    enter();
    check_size(true);
}

void TerminalConsole::handle_signals()
{
    if (quit_signal)
        end_by_signal(quit_signal);
    if (stop_flag) {
        stop_flag = 0;
        suspend();
    }
    if (continue_flag) {
        // Stopped by other means (SIGSTOP): the shell may have reset the modes.
        continue_flag = 0;
        leave(false);
        enter();
        check_size(true);
    }
    if (resize_flag) {
        resize_flag = 0;
        check_size(true);
    }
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
    writing = 1;
    if (quit_signal)
        end_by_signal(quit_signal);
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
    writing = 0;
}

// Waits up to the timeout (-1: for ever) for input or a signal, then decodes
// whatever has arrived.
void TerminalConsole::take_input(int timeout_ms)
{
    pollfd fds[2] = {{in_, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
    int count = poll(fds, wake_pipe[0] >= 0 ? 2 : 1, timeout_ms);
    std::vector<Event> events;
    if (count == 0) {
        decoder_.flush(events); // the pause after a lone ESC
    } else if (count > 0) {
        if (fds[1].revents) {
            char drain[64];
            while (read(wake_pipe[0], drain, sizeof drain) > 0) {
            }
        }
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
