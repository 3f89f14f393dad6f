// ncurses counted byte for byte: a newterm whose output is a scratch file
// (ncurses writes to the descriptor itself), measured after each doupdate;
// LINES 21 and COLUMNS 80, one colour pair per attribute of the game, the
// game's background as stdscr's.
#include "NcursesPeer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <curses.h>
#include <sys/stat.h>

namespace {

size_t written(FILE* out)
{
    struct stat status {};
    return fstat(fileno(out), &status) == 0 ? static_cast<size_t>(status.st_size) : 0;
}

// The colour ncurses is given for a palette entry: the RGB value itself for
// xterm-direct, the same 256-colour or basic entry the encoder uses otherwise.
int colour_number(int index, con::Colours mode)
{
    if (mode == con::Colours::Direct) {
        con::Rgb c = con::palette[index];
        return c.r << 16 | c.g << 8 | c.b;
    }
    std::string params = con::colour_parameters(index, false, mode);
    if (mode == con::Colours::Indexed)
        return std::atoi(params.c_str() + 5); // "38;5;N"
    int n = std::atoi(params.c_str());
    return n >= 90 ? n - 90 + 8 : n - 30;
}

} // namespace

std::vector<size_t> ncurses_bytes(const std::vector<con::Buffer>& screens, con::Colours mode)
{
    setenv("LINES", "21", 1);
    setenv("COLUMNS", "80", 1);
    FILE* out = std::tmpfile();
    FILE* in = std::fopen("/dev/null", "r");
    const char* type = mode == con::Colours::Direct    ? "xterm-direct"
                       : mode == con::Colours::Indexed ? "xterm-256color"
                                                       : "xterm-16color";
    SCREEN* terminal = newterm(type, out, in);
    std::vector<size_t> bytes;
    if (!terminal) {
        std::fprintf(stderr, "ncurses has no terminal %s (ncurses-term)\n", type);
        return bytes;
    }
    set_term(terminal);
    start_color();
    int pair_of[256] = {};
    int pairs = 0;
    auto pair = [&](int attr) {
        if (!pair_of[attr]) {
            pair_of[attr] = ++pairs;
            init_extended_pair(pairs, colour_number(attr & 15, mode), colour_number(attr >> 4, mode));
        }
        return pair_of[attr];
    };
    bkgdset(' ' | COLOR_PAIR(pair(con::Cell{}.attr)));
    std::fflush(out);
    size_t before = written(out);
    for (const con::Buffer& screen : screens) {
        for (int y = 0; y < con::Height; ++y)
            for (int x = 0; x < con::Width; ++x) {
                const con::Cell& cell = screen.at(x, y);
                mvaddch(y, x, static_cast<unsigned char>(cell.ch) | COLOR_PAIR(pair(cell.attr)));
            }
        move(std::min(screen.cursor_y(), con::Height - 1), screen.cursor_x());
        wnoutrefresh(stdscr);
        doupdate();
        std::fflush(out);
        bytes.push_back(written(out) - before);
        before = written(out);
    }
    endwin();
    delscreen(terminal);
    std::fclose(out);
    std::fclose(in);
    return bytes;
}
