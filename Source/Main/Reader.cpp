// The screen-reader mode. Nothing is drawn: no alternate screen, no cursor
// moves, no colours, no menu bar, and the terminal keeps its own line editing
// and echo. Each line read goes to the game key by key through the same rules
// as typing on the screen, and after each command only what a sighted player
// would read anew is written, as plain lines: the reply, the room when it or
// its exits changed, the items lying there when they changed, a short status
// line with what changed in it, and the prompt. An empty line reads the room,
// the items and the whole status again. Help and the endings are written as
// their text. Text that cannot be written ends the program, as in plain mode.
#include "Reader.h"

#include <cerrno>
#include <istream>
#include <ostream>
#include <vector>

#include "Decoder.h"
#include "Engine.h"
#include "Frontend.h"
#include "Narration.h"
#include "PlainConsole.h"

namespace {

std::istream* input = nullptr;
std::ostream* output = nullptr;

// Standard output that refused the text so far ends the program at once.
void check_written()
{
    if (!*output)
        con::output_failed(player.Title[0].substr(0, player.Title[0].find(':')), errno);
}

void write(const std::string& lines)
{
    *output << lines;
    check_written();
}

void say(const std::string& text)
{
    write(narration_lines(text));
}

void prompt()
{
    *output << "> " << std::flush;
    check_written();
}

// The next line typed; Input_Ended once there is none.
std::string next_line()
{
    std::string line;
    if (!std::getline(*input, line))
        throw Input_Ended{};
    return line;
}

void wait_for_enter()
{
    say("Press Enter...");
    *output << std::flush;
    check_written();
    next_line();
}

void read_help()
{
    write(Narrator::help());
    wait_for_enter();
}

// Runs the commands a typed line makes: each of its keys goes through the
// typing rules, as the screen's loop would see them, and the line ends with
// Enter. Answers whether any command ran.
bool run_line(const std::string& typed, Narrator& narrator)
{
    con::Decoder decoder;
    std::vector<con::Event> keys;
    decoder.feed(typed, keys);
    decoder.flush(keys);
    con::Event enter;
    enter.ch = 13;
    keys.push_back(enter);

    bool ran = false;
    player.line.clear();
    for (const con::Event& key : keys) {
        if (key.type != con::Event::Type::Key || !type_key(key.ch, nullptr))
            continue;
        ran = true;
        player.parse();
        if (player.over != 0)
            return true;
        write(narrator.after_command());
        player.line.clear();
    }
    player.line.clear();
    return ran;
}

} // namespace

int play_reader(std::istream& in, std::ostream& out)
{
    input = &in;
    output = &out;
    help_screen = read_help;
    try {
        Narrator narrator;
        write(narrator.opening());
        while (player.over == 0) {
            prompt();
            if (!run_line(next_line(), narrator))
                write(narrator.everything());
        }
        write(Narrator::ending());
        wait_for_enter();
    } catch (const Input_Ended&) {
        // End of input ends the program as the ending's Enter does, on a line
        // of its own.
        *output << "\n";
    }
    *output << std::flush;
    check_written();
    return 0;
}
