// The terminal back end's signals. Handlers only set a flag and wake the
// reader through a pipe; the reader restores or redraws between frames, so a
// frame is never cut in the middle of an escape sequence. Every signal that
// would end the program is caught while the terminal is ours: the terminal is
// given back (a prepared restoring string and the saved modes, both
// async-signal-safe) and the program then dies of that signal as it would
// have. Crashes, and a quit while a write is stuck on a terminal that reads
// nothing, do this from the handler itself.
#include "Signals.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Console.h"
#include "TerminalConsole.h"

namespace con {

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

bool take_flag(volatile sig_atomic_t& flag)
{
    if (!flag)
        return false;
    flag = 0;
    return true;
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

void quit_key_without_core()
{
    struct sigaction quit{};
    sigaction(SIGQUIT, nullptr, &quit);
    if (quit.sa_handler != SIG_DFL) // ignored, or someone else's
        return;
    quit.sa_handler = end_by_signal;
    sigemptyset(&quit.sa_mask);
    quit.sa_flags = 0;
    sigaction(SIGQUIT, &quit, nullptr);
}

namespace signals {

void take(TerminalConsole& console, int in, int out, const termios& found, const std::string& give_back)
{
    open_terminal = &console;
    static bool registered = false;
    if (!registered)
        registered = std::atexit(restore_at_exit) == 0;
    give_back_length = std::min(give_back.size(), sizeof give_back_bytes);
    std::memcpy(give_back_bytes, give_back.data(), give_back_length);
    give_back_in = in;
    give_back_out = out;
    give_back_modes = found;
    quit_signal = 0;
    stop_flag = 0;
    continue_flag = 0;
    resize_flag = 0;
    install_handlers();
}

void release(TerminalConsole& console)
{
    remove_handlers();
    if (open_terminal == &console)
        open_terminal = nullptr;
}

void set_raw(bool raw)
{
    terminal_raw = raw ? 1 : 0;
}

void set_writing(bool on)
{
    writing = on ? 1 : 0;
}

int quit()
{
    return quit_signal;
}

bool take_stop()
{
    return take_flag(stop_flag);
}

bool take_continue()
{
    return take_flag(continue_flag);
}

bool take_resize()
{
    return take_flag(resize_flag);
}

// The continue that ends this stop is answered here, not by the reader.
void stop_here()
{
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
}

int wake_fd()
{
    return wake_pipe[0];
}

void drain_wake()
{
    char drain[64];
    while (read(wake_pipe[0], drain, sizeof drain) > 0) {
    }
}

} // namespace signals

} // namespace con
