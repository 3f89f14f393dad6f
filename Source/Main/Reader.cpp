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
#include <optional>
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
        con::output_failed(player.Title.name, errno);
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

// The next line typed; nothing once there is none.
std::optional<std::string> next_line()
{
    std::string line;
    if (!std::getline(*input, line))
        return std::nullopt;
    return line;
}

// Answers false when input ended instead.
bool wait_for_enter()
{
    say("Press Enter...");
    *output << std::flush;
    check_written();
    return next_line().has_value();
}

bool read_help()
{
    write(Narrator::help());
    return wait_for_enter();
}

enum class Read { Nothing, Commands, Ended };

// Runs the commands a typed line makes: each of its keys goes through the
// typing rules, as the screen's loop would see them, and the line ends with
// Enter. Answers whether any command ran, or that input ended on the help
// text. After an ending the reply stays in player.line for its text.
Read run_line(const std::string& typed, Narrator& narrator)
{
    con::Decoder decoder;
    std::vector<con::Event> keys;
    decoder.feed(typed, keys);
    decoder.flush(keys);
    con::Event enter;
    enter.ch = 13;
    keys.push_back(enter);

    Read read = Read::Nothing;
    player.line.clear();
    typed_line.clear();
    for (const con::Event& key : keys) {
        if (key.type != con::Event::Type::Key || !type_key(key.ch, nullptr))
            continue;
        read = Read::Commands;
        const Outcome outcome = command(typed_line);
        typed_line.clear();
        if (outcome.next == Next::Ending)
            return read;
        if (outcome.next == Next::Help && !read_help())
            return Read::Ended;
        write(narrator.after_command(outcome));
        player.line.clear();
    }
    player.line.clear();
    return read;
}

} // namespace

int play_reader(std::istream& in, std::ostream& out)
{
    input = &in;
    output = &out;
    Narrator narrator;
    write(narrator.opening());
    bool ended = false;
    while (!ended && player.over == Over::Playing) {
        prompt();
        const std::optional<std::string> line = next_line();
        const Read read = line ? run_line(*line, narrator) : Read::Ended;
        ended = read == Read::Ended;
        if (read == Read::Nothing)
            write(narrator.everything());
    }
    if (!ended) {
        write(Narrator::ending());
        ended = !wait_for_enter();
    }
    // End of input ends the program as the ending's Enter does, on a line of
    // its own.
    if (ended)
        *output << "\n";
    *output << std::flush;
    check_written();
    return 0;
}
