// The terminal back end on a pseudo-terminal: what it sends on taking the
// terminal and giving it back, raw modes and their restoring, keys read
// through the decoder, one frame per present, and the small-window note.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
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
        console.setup("Skarnwick 1: Duskmere - 1.0");
        std::string start = sent();
        EXPECT_EQ(start, "\x1b[?1049h\x1b[22;0t\x1b]0;Skarnwick 1: Duskmere - 1.0\x07\x1b[8;21;80t"
                         "\x1b[?1002h\x1b[?1006h\x1b[?25h");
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
        EXPECT_EQ(sent(), "\x18\x1b[0m\x1b[?1006l\x1b[?1002l\x1b[?25h\x1b[?1049l\x1b[23;0t"
                          "\x1b[8;24;80t");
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
    console.setup("t");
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
    console.setup("t");
    type("xyz\x1b[<0;2");
    usleep(20000);
    console.discard_input();
    type("2;1Mq");
    Event click = console.read_event();
    EXPECT_EQ(click.type, Event::Type::Mouse);
    EXPECT_EQ(console.read_event().ch, 'q');
    console.restore();
}

TEST_F(Pty, SignalToEndRestoresAndEnds)
{
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        TerminalConsole console(slave, slave, Colours::Direct);
        console.setup("t");
        sent();
        raise(sig);
        EXPECT_EQ(console.read_event().type, Event::Type::End) << sig;
        EXPECT_NE(sent().find("\x1b[?1049l"), std::string::npos) << sig;
        termios back{};
        tcgetattr(slave, &back);
        EXPECT_EQ(back.c_lflag, found.c_lflag) << sig;
        // The program's own handling is back.
        struct sigaction now{};
        sigaction(sig, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << sig;
    }
}

// The terminal going away (its other side closed) is the end of input.
TEST_F(Pty, HangUpEndsInput)
{
    TerminalConsole console(slave, slave, Colours::Direct);
    console.setup("t");
    close(master);
    master = -1;
    EXPECT_EQ(console.read_event().type, Event::Type::End);
    EXPECT_EQ(console.read_event().type, Event::Type::End);
}

TEST_F(Pty, SmallTerminalShowsTheNoteUntilLargeEnough)
{
    resize(60, 15);
    TerminalConsole console(slave, slave, Colours::Direct);
    console.setup("t");
    EXPECT_NE(sent().find(encode_note(60, 15)), std::string::npos);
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
}

// A crash restores the terminal from the signal handler and still dies of the
// signal.
TEST_F(Pty, CrashRestoresAndDies)
{
    EXPECT_EXIT(
        {
            TerminalConsole console(slave, slave, Colours::Direct);
            console.setup("t");
            raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    std::string bytes = sent();
    EXPECT_NE(bytes.find("\x18\x1b[0m\x1b[?1006l\x1b[?1002l\x1b[?25h\x1b[?1049l\x1b[23;0t"), std::string::npos);
    termios back{};
    tcgetattr(slave, &back);
    EXPECT_EQ(back.c_lflag, found.c_lflag);
}

} // namespace

#endif
