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

#include <array>
#include <cctype>
#include <cerrno>
#include <istream>
#include <ostream>
#include <vector>

#include "Decoder.h"
#include "Engine.h"
#include "Frontend.h"
#include "PlainConsole.h"

namespace {

std::istream* input = nullptr;
std::ostream* output = nullptr;

// What the reader has told of the game, to tell only what changes.
struct View {
    std::string room; // the room line and description: a new exit counts too
    std::string items;
    std::array<std::string, 4> status; // weight, relics, carried, unlocked
};

// Standard output that refused the text so far ends the program at once.
void check_written()
{
    if (!*output)
        con::output_failed(player.Title[0].substr(0, player.Title[0].find(':')), errno);
}

// The lines of a text without the screen's indent; empty lines only between
// others, where the text's author left them.
void say(const std::string& text)
{
    std::string lines;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        line.erase(0, line.find_first_not_of(' '));
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty() || !lines.empty())
            lines += line + "\n";
        at = end + 1;
    }
    while (lines.ends_with("\n\n"))
        lines.pop_back();
    *output << lines;
    check_written();
}

std::string room_text()
{
    std::string heading = area_name() + " " + room_heading();
    if (player.loc == here().Area->Node)
        heading.insert(heading.find(':'), " (fast node)");
    return heading + "\nYou're " + here().Desc[0];
}

std::string items_text()
{
    std::string text = uncoloured(item_list(true));
    const std::string things = item_list(false);
    if (!things.empty())
        text += uncoloured("See " + things);
    return text;
}

View current_view()
{
    View view;
    view.room = room_text();
    view.items = items_text();
    view.status[0] = weight_count();
    view.status[1] = relic_count();
    std::string carried;
    for (const Item& i : item) {
        if (i.loc != Carried)
            continue;
        std::string entry = uncoloured(i.text(true));
        entry[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(entry[0])));
        carried += (carried.empty() ? "" : ", ") + entry;
    }
    view.status[2] = carried.empty() ? "Carrying nothing" : "Carrying " + carried;
    std::string unlocked;
    for (const Area& a : area)
        if (a.unlocked)
            unlocked += (unlocked.empty() ? "" : ", ") + a.Word;
    view.status[3] = "Fast travel to " + unlocked;
    return view;
}

// The status parts that differ from what was told, or all of them.
void say_status(const View& now, const View* told)
{
    std::string line;
    for (size_t i = 0; i < now.status.size(); ++i)
        if (!told || now.status[i] != told->status[i])
            line += (line.empty() ? "" : ". ") + now.status[i];
    if (!line.empty())
        say(line + ".");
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
    std::string text;
    for (const Styled& piece : help_text())
        text += piece.text;
    say(text);
    wait_for_enter();
}

// After a command: what changed since the view told last. The room is told
// again after a new game and a resume even where it is the same room.
void tell_changes(View& told, const std::string& opening)
{
    const bool fresh = player.line == opening || (player.verb.first == Game && player.verb.second == 2);
    say(player.line);
    View now = current_view();
    const bool moved = fresh || now.room != told.room;
    if (moved)
        say(now.room);
    if ((moved || now.items != told.items) && !now.items.empty())
        say(now.items);
    say_status(now, &told);
    told = now;
}

void tell_all(View& told)
{
    told = current_view();
    say(told.room);
    say(told.items);
    say_status(told, nullptr);
}

// Runs the commands a typed line makes: each of its keys goes through the
// typing rules, as the screen's loop would see them, and the line ends with
// Enter. Answers whether any command ran.
bool run_line(const std::string& typed, View& told, const std::string& opening)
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
        tell_changes(told, opening);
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
    const std::string opening = player.line; // the world build's welcome
    try {
        View told;
        say(player.line);
        tell_all(told);
        while (player.over == 0) {
            prompt();
            if (!run_line(next_line(), told, opening))
                tell_all(told);
        }
        say(player.line);
        say(ending_text());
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
