// The terminal back end on a pseudo-terminal: what it sends on taking the
// terminal and giving it back, raw modes and their restoring, keys read
// through the decoder, one frame per present, the small-window note, and every
// signal that ends the program, also while the terminal reads nothing.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "TerminalConsole.h"

using namespace con;

namespace {

class Pty : public ::testing::Test {
protected:
    void SetUp() override
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(grantpt(master), 0);
        ASSERT_EQ(unlockpt(master), 0);
        slave = open(ptsname(master), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        resize(80, 24);
        tcgetattr(slave, &found);
    }
    void TearDown() override
    {
        close(slave);
        if (master >= 0)
            close(master);
    }

    void resize(int columns, int rows)
    {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        ioctl(master, TIOCSWINSZ, &size);
    }

    // Everything the program has sent so far.
    std::string sent()
    {
        std::string bytes;
        for (;;) {
            pollfd fd{master, POLLIN, 0};
            if (poll(&fd, 1, 50) <= 0)
                return bytes;
            char chunk[4096];
            ssize_t n = read(master, chunk, sizeof chunk);
            if (n <= 0)
                return bytes;
            bytes.append(chunk, static_cast<size_t>(n));
        }
    }

    void type(const std::string& bytes)
    {
        ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    int master = -1, slave = -1;
    termios found{};
};

TEST_F(Pty, TakesTheTerminalAndGivesItBack)
{
    {
        TerminalConsole console(slave, slave, Colours::Direct);
        console.setup("Skarnwick 1: Duskmere - 1.0", "Skarnwick 1");
        std::string start = sent();
        // The 80 x 24 window holds the game: no size is asked for.
        EXPECT_EQ(start, "\x1b[?1049h\x1b[22;0t\x1b]0;Skarnwick 1: Duskmere - 1.0\x07"
                         "\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?25h");
        termios raw{};
        tcgetattr(slave, &raw);
        EXPECT_FALSE(raw.c_lflag & ICANON);
        EXPECT_FALSE(raw.c_lflag & ECHO);
        EXPECT_TRUE(raw.c_lflag & ISIG); // Ctrl-C stays a signal
        EXPECT_FALSE(raw.c_iflag & ICRNL);
        EXPECT_FALSE(raw.c_iflag & IXON);

        // The first frame is drawn in full, centred in the 80 x 24 window,
        // the next sends only the change.
        Encoder expected(Colours::Direct);
        expected.resize(80, 24);
        console.back.write("hello");
        console.back.set_cursor(4, 15);
        console.flip();
        EXPECT_EQ(sent(), expected.frame(console.screen));
        console.screen.write("n");
        console.present(Frame::Echo);
        EXPECT_EQ(sent(), "n");

        console.restore();
        EXPECT_EQ(sent(), "\x18\x1b[0m\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?25h\x1b[?1049l\x1b[23;0t");
        termios back{};
        tcgetattr(slave, &back);
        EXPECT_EQ(back.c_lflag, found.c_lflag);
        EXPECT_EQ(back.c_iflag, found.c_iflag);
        console.restore(); // a second time does nothing
        console.present(Frame::Complete);
        EXPECT_EQ(sent(), "");
    }
    EXPECT_EQ(sent(), ""); // nor does the destructor after it
}

TEST_F(Pty, ReadsKeysAndMouseThroughTheDecoder)
{
    TerminalConsole console(slave, slave, Colours::Direct);
    console.setup("t", "t");
    type("a\r\x1b[A\x1b[<0;22;2M"); // the game centred one row down in 24
    EXPECT_EQ(console.read_event().ch, 'a');
    EXPECT_EQ(console.read_event().ch, 13);
    Event arrow = console.read_event();
    EXPECT_EQ(arrow.type, Event::Type::Key);
    EXPECT_EQ(arrow.ch, 0);
    Event click = console.read_event();
    EXPECT_EQ(click.type, Event::Type::Mouse);
    EXPECT_EQ(click.x, 21);
    EXPECT_EQ(click.y, 0);
    EXPECT_EQ(click.buttons, Left_Button);

    // A lone ESC is a key once the pause after it has passed.
    type("\x1b");
    Event escape = console.read_event();
    EXPECT_EQ(escape.type, Event::Type::Key);
    EXPECT_EQ(escape.ch, 0);
    type("b");
    EXPECT_EQ(console.read_event().ch, 'b');
    console.restore();
}

TEST_F(Pty, DiscardDropsWaitingKeysButNotHalfASequence)
{
    TerminalConsole console(slave, slave, Colours::Direct);
    console.setup("t", "t");
    type("xyz\x1b[<0;2");
    usleep(20000);
    console.discard_input();
    type("2;1Mq");
    Event click = console.read_event();
    EXPECT_EQ(click.type, Event::Type::Mouse);
    EXPECT_EQ(console.read_event().ch, 'q');
    console.restore();
}

// Ctrl-\ is no signal in raw mode: it reaches the game as a key, which the game
// ignores like any other control key.
TEST_F(Pty, QuitKeyIsAKey)
{
    TerminalConsole console(slave, slave, Colours::Direct);
    console.setup("t", "t");
    termios raw{};
    tcgetattr(slave, &raw);
    EXPECT_EQ(raw.c_cc[VQUIT], _POSIX_VDISABLE);
    type("\x1cq");
    EXPECT_EQ(console.read_event().ch, 0x1c);
    EXPECT_EQ(console.read_event().ch, 'q');
    console.restore();
}

// A signal ignored when the game starts (nohup, a background job) stays so.
TEST_F(Pty, IgnoredSignalStaysIgnored)
{
    signal(SIGHUP, SIG_IGN);
    {
        TerminalConsole console(slave, slave, Colours::Direct);
        console.setup("t", "t");
        raise(SIGHUP);
        type("k");
        EXPECT_EQ(console.read_event().ch, 'k');
        console.restore();
    }
    struct sigaction now{};
    sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    signal(SIGHUP, SIG_DFL);
}

// The terminal going away (its other side closed) is the end of input.
TEST_F(Pty, HangUpEndsInput)
{
    TerminalConsole console(slave, slave, Colours::Direct);
    console.setup("t", "t");
    close(master);
    master = -1;
    EXPECT_EQ(console.read_event().type, Event::Type::End);
    EXPECT_EQ(console.read_event().type, Event::Type::End);
}

TEST_F(Pty, SmallTerminalShowsTheNoteUntilLargeEnough)
{
    resize(60, 15);
    TerminalConsole console(slave, slave, Colours::Direct);
    console.setup("t", "t");
    std::string start = sent();
    EXPECT_NE(start.find("\x1b[8;21;80t"), std::string::npos) << "the window is asked to grow";
    EXPECT_NE(start.find(encode_note(60, 15)), std::string::npos);
    console.back.write("game");
    console.flip();
    EXPECT_EQ(sent(), ""); // nothing of the game while it cannot fit

    resize(100, 30);
    raise(SIGWINCH);
    type("k");
    EXPECT_EQ(console.read_event().ch, 'k');
    Encoder expected(Colours::Direct);
    expected.resize(100, 30);
    EXPECT_EQ(sent(), expected.frame(console.screen));

    // Any later resize redraws in full as well, centred anew, and clicks
    // are read in the game's cells.
    resize(90, 30);
    raise(SIGWINCH);
    type("k");
    console.read_event();
    expected.resize(90, 30);
    EXPECT_EQ(sent(), expected.frame(console.screen));
    type("\x1b[<0;6;5M");
    Event click = console.read_event();
    EXPECT_EQ(click.type, Event::Type::Mouse);
    EXPECT_EQ(click.x, 0);
    EXPECT_EQ(click.y, 0);
    EXPECT_EQ(click.buttons, Left_Button);
    console.restore();
    EXPECT_NE(sent().find("\x1b[8;15;60t"), std::string::npos) << "the size found is given back";
}

// A window too small one way only grows that way, and is put back exactly.
TEST_F(Pty, WindowGrowsOnlyWhereTooSmall)
{
    resize(132, 15);
    TerminalConsole console(slave, slave, Colours::Direct);
    console.setup("t", "t");
    std::string start = sent();
    EXPECT_NE(start.find("\x1b[8;21;132t"), std::string::npos);
    console.restore();
    std::string end = sent();
    EXPECT_EQ(end.substr(end.size() - 11), "\x1b[8;15;132t");
}

// Every signal whose default ends the program, sent while the game waits for
// a key: the terminal comes back as it was found (modes, main screen, mouse
// reporting off, title), then the program dies of that very signal. Ctrl-\'s
// signal leaves no core file in the folder it was started from.
struct Ending {
    std::string name;
    int sig;
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << "SIG" << ending.name;
}

std::vector<Ending> ending_signals()
{
    std::vector<Ending> endings = {
        {"INT", SIGINT},   {"TERM", SIGTERM},     {"HUP", SIGHUP},   {"QUIT", SIGQUIT},
        {"PIPE", SIGPIPE}, {"ALRM", SIGALRM},     {"USR1", SIGUSR1}, {"USR2", SIGUSR2},
        {"VTALRM", SIGVTALRM}, {"PROF", SIGPROF}, {"XCPU", SIGXCPU}, {"XFSZ", SIGXFSZ},
        {"ILL", SIGILL},   {"FPE", SIGFPE},       {"TRAP", SIGTRAP}, {"SYS", SIGSYS},
        {"SEGV", SIGSEGV}, {"ABRT", SIGABRT},     {"BUS", SIGBUS},
#ifdef __linux__
        {"POLL", SIGPOLL}, {"PWR", SIGPWR},       {"STKFLT", SIGSTKFLT},
#endif
    };
#ifdef SIGRTMIN
    endings.push_back({"RTMIN", SIGRTMIN});
    endings.push_back({"RTMAX", SIGRTMAX});
#endif
    return endings;
}

// The program run in a child on the pseudo-terminal, in a folder of its own;
// answers the child's wait status.
template <class Play>
int run_child(const std::string& folder, Play play)
{
    pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(100);
        play();
        _exit(101);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

class PtySignal : public Pty, public ::testing::WithParamInterface<Ending> {
protected:
    void SetUp() override
    {
        Pty::SetUp();
        char folder_name[] = "/tmp/skarnwick-signal-XXXXXX";
        ASSERT_NE(mkdtemp(folder_name), nullptr);
        folder = folder_name;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        Pty::TearDown();
    }

    void expect_given_back()
    {
        std::string bytes = sent();
        EXPECT_NE(bytes.find("\x18\x1b[0m\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b[?25h\x1b[?1049l\x1b[23;0t"
                             "\x1b[8;15;60t"),
                  std::string::npos);
        termios back{};
        tcgetattr(slave, &back);
        EXPECT_EQ(back.c_lflag, found.c_lflag);
        EXPECT_EQ(back.c_iflag, found.c_iflag);
        EXPECT_EQ(back.c_cc[VQUIT], found.c_cc[VQUIT]);
    }

    std::string folder;
};

TEST_P(PtySignal, GivesTheTerminalBackThenDiesOfIt)
{
    const int sig = GetParam().sig;
    resize(60, 15); // asked to grow: the size is given back too
    int status = run_child(folder, [&] {
        signal(sig, SIG_DFL);
        // Core files allowed as far as the system lets: none may appear for
        // Ctrl-\'s signal all the same.
        rlimit core{};
        getrlimit(RLIMIT_CORE, &core);
        core.rlim_cur = sig == SIGQUIT ? core.rlim_max : 0;
        setrlimit(RLIMIT_CORE, &core);
        TerminalConsole console(slave, slave, Colours::Direct);
        console.setup("t", "t");
        raise(sig);
        console.read_event();
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), sig);
    expect_given_back();
    if (sig == SIGQUIT) {
        EXPECT_FALSE(WCOREDUMP(status));
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a core file was left";
    }
}

// A terminal that stopped reading (a stuck connection): the frame being
// written cannot finish, yet Ctrl-C, SIGTERM and SIGHUP end the game at once
// and the modes are back.
class PtyStalled : public PtySignal {};

// Whether the child sleeps in a write its terminal will not take: asleep in
// several looks in a row, once the terminal holds output (where /proc tells;
// elsewhere a generous wait).
bool stuck(pid_t child)
{
    std::string stat_file = "/proc/" + std::to_string(child) + "/stat";
    int asleep = 0;
    for (int tries = 0; tries < 200 && asleep < 5; ++tries) {
        usleep(20000);
        std::ifstream stat(stat_file);
        if (!stat) {
            usleep(500000);
            return true;
        }
        std::string pid, name, state;
        stat >> pid >> name >> state; // the name is "(console_tests)"
        asleep = state == "S" ? asleep + 1 : 0;
    }
    return asleep == 5;
}

TEST_P(PtyStalled, EndsWhileTheTerminalReadsNothing)
{
    const int sig = GetParam().sig;
    pid_t child = fork();
    if (child == 0) {
        TerminalConsole console(slave, slave, Colours::Direct);
        console.setup("t", "t");
        for (char fill = 'a';; fill = fill == 'a' ? 'b' : 'a') {
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x)
                    console.back.at(x, y).ch = fill;
            console.flip();
        }
    }
    if (!stuck(child)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        FAIL() << "the game never waited on its terminal";
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game stopped of itself";
    auto asked = std::chrono::steady_clock::now();
    kill(child, sig);
    pid_t ended = 0;
    while (ended == 0 && std::chrono::steady_clock::now() - asked < std::chrono::seconds(5)) {
        ended = waitpid(child, &status, WNOHANG);
        usleep(5000);
    }
    auto took = std::chrono::steady_clock::now() - asked;
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "still running 5 s after the signal";
    }
    EXPECT_LT(took, std::chrono::milliseconds(800));
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), sig);
    termios back{};
    tcgetattr(slave, &back);
    EXPECT_EQ(back.c_lflag, found.c_lflag);
    EXPECT_EQ(back.c_iflag, found.c_iflag);
    int flags = fcntl(slave, F_GETFL);
    EXPECT_FALSE(flags & O_NONBLOCK); // shared with the shell: left as found
}

std::string case_name(const ::testing::TestParamInfo<Ending>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Each, PtySignal, ::testing::ValuesIn(ending_signals()), case_name);
INSTANTIATE_TEST_SUITE_P(Quits, PtyStalled,
                         ::testing::Values(Ending{"INT", SIGINT}, Ending{"TERM", SIGTERM}, Ending{"HUP", SIGHUP}),
                         case_name);

} // namespace

#endif
