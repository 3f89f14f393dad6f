// Terminfo entries: the reader on entries compiled by `tic` from small
// sources (both number formats, extended capabilities) and on damaged and
// hostile files; the folders searched and the names refused; and for each
// terminal type players use, what the game then sends: colours, alternate
// screen, title, mouse, clearing at exit, and only the motions the entry has.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Emulator.h"
#include "TerminalConsole.h"
#include "TerminalInfo.h"

using namespace con;
namespace fs = std::filesystem;

namespace {

// Entries the system may lack (the terminals ship them themselves), abridged
// from the terminals' own: what the game asks about.
const char* const Extra_Entries = R"(
xterm-kitty|kitty (abridged),
	am, bce, ccc, km, mir, msgr, npc, xenl, Tc, XT,
	colors#256, cols#80, it#8, lines#24, pairs#32767,
	bold=\E[1m, clear=\E[H\E[2J, cnorm=\E[?12h\E[?25h, cr=\r,
	cub=\E[%p1%dD, cub1=^H, cud=\E[%p1%dB, cud1=\n, cuf=\E[%p1%dC,
	cuf1=\E[C, cup=\E[%i%p1%d;%p2%dH, cuu=\E[%p1%dA, cuu1=\E[A,
	ed=\E[J, el=\E[K, hpa=\E[%i%p1%dG, kmous=\E[M, rev=\E[7m,
	rmcup=\E[?1049l, setab=\E[48;5;%p1%dm, setaf=\E[38;5;%p1%dm,
	sgr0=\E(B\E[m, smcup=\E[?1049h, vpa=\E[%i%p1%dd,
foot|foot (abridged),
	am, bce, ccc, msgr, npc, xenl, RGB, Tc, XT,
	colors#256, cols#80, it#8, lines#24, pairs#65536,
	use=xterm-kitty,
)";

// What the game makes of a terminal, from the system's entries and then a
// folder of the test's own.
Abilities abilities_of(const Terminal_Environment& environment, const std::string& extra = "")
{
    std::vector<std::string> folders = terminfo_folders(nullptr, nullptr, nullptr);
    if (!extra.empty())
        folders.push_back(extra);
    std::optional<Terminfo> entry = load_terminfo(environment.term, folders);
    return abilities_for(environment, entry ? &*entry : nullptr);
}

// A folder of compiled entries made for one test.
class Entries : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/skarnwick-terminfo-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Compiles terminfo source into the folder; false when tic fails.
    bool compile(const std::string& source)
    {
        std::string file = folder + "/source.ti";
        std::ofstream(file) << source;
        std::string command = "tic -x -o '" + folder + "' '" + file + "' 2>/dev/null";
        return std::system(command.c_str()) == 0;
    }
    std::string bytes_of(const std::string& term) const
    {
        std::ifstream in(folder + "/" + term.substr(0, 1) + "/" + term, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string folder;
};

const char* const Small_Entry = R"(skarn-small|a small test terminal,
	am, bce, xenl, XT, Tc,
	colors#8, cols#80, lines#24, U8#1,
	clear=\E[H\E[2J, cup=\E[%i%p1%d;%p2%dH, el=\E[K, hpa=\E[%i%p1%dG,
	smcup=\E[?1049h, rmcup=\E[?1049l, Ss=\E[%p1%d q, kmous=\E[M,
)";

TEST_F(Entries, ReadsBothFormatsWithExtendedCapabilities)
{
    ASSERT_TRUE(compile(Small_Entry + std::string(R"(skarn-wide|a direct-colour test terminal,
	RGB, colors#0x1000000, pairs#0x10000, use=skarn-small,
)"))) << "tic is needed (ncurses-bin)";
    for (const char* term : {"skarn-small", "skarn-wide"}) {
        std::string bytes = bytes_of(term);
        std::optional<Terminfo> entry = Terminfo::parse(bytes);
        ASSERT_TRUE(entry) << term;
        const bool wide = std::string(term) == "skarn-wide";
        EXPECT_EQ(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8, wide ? 01036 : 0432);
        EXPECT_EQ(entry->names().substr(0, 10), std::string(term).substr(0, 10));
        EXPECT_TRUE(entry->flag(cap::Back_Color_Erase));
        EXPECT_EQ(entry->number(cap::Max_Colors), wide ? 0x1000000 : 8);
        EXPECT_EQ(entry->number(0), 80); // cols
        ASSERT_TRUE(entry->string(cap::Clr_Eol));
        EXPECT_EQ(*entry->string(cap::Clr_Eol), "\x1b[K");
        EXPECT_EQ(*entry->string(cap::Cursor_Address), "\x1b[%i%p1%d;%p2%dH");
        EXPECT_FALSE(entry->has(cap::Row_Address));
        EXPECT_FALSE(entry->has(cap::Set_A_Foreground));
        EXPECT_TRUE(entry->extended("XT"));
        EXPECT_TRUE(entry->extended("Tc"));
        EXPECT_TRUE(entry->extended("Ss")); // a string
        EXPECT_EQ(entry->extended_number("U8"), 1);
        EXPECT_EQ(entry->extended("RGB"), wide);
        EXPECT_FALSE(entry->extended("AX"));
    }
}

// Damaged entries are refused whole, wherever the damage is, and reading
// never runs past the bytes there.
TEST_F(Entries, DamagedEntriesAreRefused)
{
    ASSERT_TRUE(compile(Small_Entry));
    const std::string good = bytes_of("skarn-small");
    ASSERT_TRUE(Terminfo::parse(good));
    auto with_short = [&good](size_t at, int value) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(value & 0xFF);
        bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
        return bytes;
    };
    // Every cut short of the standard part, and inside the extended one.
    const size_t names = static_cast<uint8_t>(good[2]) | static_cast<uint8_t>(good[3]) << 8;
    for (size_t length = 0; length < good.size(); ++length) {
        if (length < 12 + names || length > good.size() - 40) {
            EXPECT_FALSE(Terminfo::parse(good.substr(0, length))) << "cut at " << length;
        }
    }
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string unterminated = good;
    for (size_t i = good.size() - 1; i > good.size() - 30; --i)
        if (unterminated[i] == '\0')
            unterminated[i] = 'x';
    const Damage damages[] = {
        {"bad magic", with_short(0, 0x1234)},
        {"huge names size", with_short(2, 0x7FFF)},
        {"negative boolean count", with_short(4, -5)},
        {"huge number count", with_short(6, 0x7FFF)},
        {"huge string count", with_short(8, 0x7FFF)},
        {"string table past the end", with_short(10, 0x7FFF)},
        {"first string offset out of range", with_short(12 + names + static_cast<size_t>(good[4]) +
                                                            ((names + static_cast<size_t>(good[4])) & 1) +
                                                            2 * static_cast<size_t>(good[6]),
                                                        0x7000)},
        {"extended strings without their ends", unterminated},
        {"longer than any entry", good + std::string(40000, '\0')},
    };
    for (const Damage& damage : damages)
        EXPECT_FALSE(Terminfo::parse(damage.bytes)) << damage.what;

    // Random damage: refused or read, never a read out of bounds (the
    // sanitizer builds check that).
    std::mt19937 random(3);
    for (int n = 0; n < 2000; ++n) {
        std::string bytes = good;
        for (int k = 0; k < 4; ++k)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        Terminfo::parse(bytes);
    }
}

TEST(Terminfo, NamesThatAreNoEntry)
{
    for (const char* name : {"xterm-256color", "screen.xterm-256color", "rxvt-unicode", "vt100", "9term"})
        EXPECT_TRUE(terminal_name_usable(name)) << name;
    for (const char* name : {"", "../../etc/passwd", "x/../../y", "/usr/share/terminfo/x/xterm", "..", "a b",
                             "x\x1b[2J", "x\\y"})
        EXPECT_FALSE(terminal_name_usable(name)) << name;
    EXPECT_FALSE(terminal_name_usable(std::string(200, 'x')));
}

TEST(Terminfo, FoldersInTheirOrder)
{
    std::vector<std::string> folders = terminfo_folders("/mine", "/home/p", "/a::/b");
    std::vector<std::string> want = {"/mine",          "/home/p/.terminfo",   "/a",
                                     "/etc/terminfo",  "/lib/terminfo",       "/usr/share/terminfo",
                                     "/usr/lib/terminfo", "/b"};
    EXPECT_EQ(folders, want);
    EXPECT_EQ(terminfo_folders(nullptr, nullptr, nullptr),
              (std::vector<std::string>{"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/lib/terminfo"}));
}

// Found by its first letter or, as on macOS, by that letter's code; what is
// not a regular file of an entry's size is passed over without waiting on it.
TEST_F(Entries, LoadsFromTheFoldersOnly)
{
    ASSERT_TRUE(compile(Small_Entry));
    std::string hashed = folder + "/hashed";
    fs::create_directories(hashed + "/73");
    fs::copy_file(folder + "/s/skarn-small", hashed + "/73/skarn-small");
    EXPECT_TRUE(load_terminfo("skarn-small", {folder}));
    EXPECT_TRUE(load_terminfo("skarn-small", {"/nowhere", hashed}));
    EXPECT_FALSE(load_terminfo("skarn-none", {folder, hashed}));
    EXPECT_FALSE(load_terminfo("../s/skarn-small", {folder + "/s"}));

    std::string odd = folder + "/odd";
    fs::create_directories(odd + "/p");
    ASSERT_EQ(mkfifo((odd + "/p/pipe").c_str(), 0600), 0);
    fs::create_directories(odd + "/d/dir");
    fs::create_directories(odd + "/h");
    std::ofstream(odd + "/h/huge", std::ios::binary) << std::string(100000, '\x1a');
    for (const char* term : {"pipe", "dir", "huge"})
        EXPECT_FALSE(load_terminfo(term, {odd})) << term;
}

// What each terminal players use gets, from its entry (the system's own; the
// abridged ones above where the system lacks it) with no COLORTERM.
struct Terminal_Type {
    const char* term;
    Colours colours;
    bool alternate_screen, clear_at_exit, title, mouse, column, erase_paints;
};

void PrintTo(const Terminal_Type& type, std::ostream* out)
{
    *out << type.term;
}

const Terminal_Type terminal_types[] = {
    {"xterm", Colours::Eight, true, false, true, true, true, true},
    {"xterm-256color", Colours::Indexed, true, false, true, true, true, true},
    {"xterm-direct", Colours::Direct, true, false, true, true, true, true},
    {"linux", Colours::Eight, false, true, false, true, true, true},
    {"screen", Colours::Eight, true, true, false, true, true, false},
    {"screen-256color", Colours::Indexed, true, true, false, true, true, false},
    {"tmux-256color", Colours::Indexed, true, true, true, true, true, false},
    {"rxvt-unicode-256color", Colours::Indexed, true, false, false, true, true, true},
    {"st-256color", Colours::Indexed, true, false, false, true, true, true},
    {"xterm-kitty", Colours::Direct, true, false, true, true, true, true},
    {"alacritty", Colours::Indexed, true, false, true, true, true, true},
    {"foot", Colours::Direct, true, false, true, true, true, true},
    {"vt100", Colours::Mono, false, true, false, false, false, true},
    {"vt220", Colours::Mono, false, true, false, false, false, true},
    {"ansi", Colours::Eight, false, true, false, false, true, false},
    // No entry (or a name that is none): xterm-like, 16 colours.
    {"skarnwick-unknown", Colours::Basic, true, false, true, true, true, true},
    {"../../../../tmp/xterm", Colours::Basic, true, false, true, true, true, true},
};

class Terminal_Types : public Entries, public ::testing::WithParamInterface<Terminal_Type> {};

TEST_P(Terminal_Types, SendsOnlyWhatTheEntryHas)
{
    ASSERT_TRUE(compile(Extra_Entries));
    const Terminal_Type& type = GetParam();
    Abilities got = abilities_of({type.term}, folder);
    EXPECT_TRUE(got.draws);
    EXPECT_EQ(got.colours, type.colours);
    EXPECT_EQ(got.alternate_screen, type.alternate_screen);
    EXPECT_EQ(got.clear_at_exit, type.clear_at_exit);
    EXPECT_EQ(got.title, type.title);
    EXPECT_EQ(got.mouse, type.mouse);
    EXPECT_EQ(got.moves.column, type.column);
    EXPECT_EQ(got.moves.row, type.column);
    EXPECT_EQ(got.erase_paints, type.erase_paints);

    // Frames drawn with what it has, on a terminal that has only that.
    Encoder encoder(got.colours, got.erase_paints, got.moves);
    Emulator terminal(96, 26, got.erase_paints, got.moves);
    encoder.resize(96, 26);
    std::mt19937 random(5);
    terminal.scramble(random);
    Buffer screen;
    for (int n = 0; n < 40; ++n) {
        screen.set_cursor(static_cast<int>(random() % Width), static_cast<int>(random() % Height));
        screen.set_attribute(std::vector<uint8_t>{1, 2, 3, 13, 14, 15, 32, 35}[random() % 8]);
        screen.write(n % 3 ? "word" : "  ");
        terminal.feed(encoder.frame(screen));
        ASSERT_EQ(terminal.differences(screen, got.colours, encoder.left(), encoder.top()), "") << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Each, Terminal_Types, ::testing::ValuesIn(terminal_types), [](const auto& info) {
    std::string name;
    for (char ch : std::string(info.param.term))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// The bytes that take each kind of terminal and give it back.
TEST_F(Entries, SequencesOfEachKind)
{
    ASSERT_TRUE(compile(Extra_Entries));
    auto of = [this](const char* term) { return abilities_of({term}, folder); };
    const std::string mouse_on = "\x1b[?1000h\x1b[?1002h\x1b[?1006h", mouse_off = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";
    struct Kind {
        const char* term;
        std::string take, give_back;
    };
    const Kind kinds[] = {
        {"xterm-256color", "\x1b[?1049h\x1b[22;0t\x1b]0;T\x07" + mouse_on + "\x1b[?25h",
         "\x18\x1b[0m" + mouse_off + "\x1b[?25h\x1b[?1049l\x1b[23;0t"},
        {"linux", mouse_on + "\x1b[?25h", "\x18\x1b[0m" + mouse_off + "\x1b[?25h\x1b[H\x1b[2J"},
        {"screen", "\x1b[?1049h" + mouse_on + "\x1b[?25h",
         "\x18\x1b[0m" + mouse_off + "\x1b[?25h\x1b[H\x1b[2J\x1b[?1049l"},
        {"rxvt-unicode-256color", "\x1b[?1049h" + mouse_on + "\x1b[?25h",
         "\x18\x1b[0m" + mouse_off + "\x1b[?25h\x1b[?1049l"},
        {"vt100", "", "\x18\x1b[0m\x1b[H\x1b[2J"},
    };
    for (const Kind& kind : kinds) {
        Abilities abilities = of(kind.term);
        EXPECT_EQ(take_sequence(abilities, "T", 0, 0), kind.take) << kind.term;
        EXPECT_EQ(give_back_sequence(abilities, 0, 0), kind.give_back) << kind.term;
    }
    // A window asked to grow where the terminal takes the request, and only there.
    EXPECT_NE(take_sequence(of("xterm"), "T", 80, 21).find("\x1b[8;21;80t"), std::string::npos);
    EXPECT_FALSE(of("linux").window_size);
    EXPECT_FALSE(of("rxvt-unicode-256color").window_size);
}

// The variables beside TERM: COLORTERM, and being inside tmux or GNU screen.
TEST(Terminfo, EnvironmentAddsToTheEntry)
{
    auto of = [](const Terminal_Environment& environment) { return abilities_of(environment); };
    EXPECT_EQ(of({"xterm", "truecolor"}).colours, Colours::Direct);
    EXPECT_EQ(of({"xterm-256color", "24bit"}).colours, Colours::Direct);
    EXPECT_EQ(of({"vt100", "truecolor"}).colours, Colours::Mono); // the entry has no colours at all
    Abilities tmux = of({"screen-256color", nullptr, "/tmp/tmux-0/default,1,0"});
    EXPECT_TRUE(tmux.erase_paints); // tmux paints
    EXPECT_TRUE(tmux.title);
    EXPECT_TRUE(tmux.clear_at_exit); // may be set to ignore the alternate screen
    Abilities screen = of({"xterm-256color", nullptr, nullptr, "1234.pts-0.host"});
    EXPECT_FALSE(screen.title);
    EXPECT_TRUE(screen.clear_at_exit);
    EXPECT_FALSE(of({"dumb"}).draws);
}

} // namespace

#endif
