// The game as plain lines for screen readers: the texts of the screen-reader
// mode and of a narrating console, from the same pieces the main screen is
// drawn from, without its layout and colours.
#include "Narration.h"

#include <cctype>
#include <utility>

#include "Engine.h"
#include "Frontend.h"

std::string narration_lines(const std::string& text)
{
    // The pass runs once more for what follows the last break, so a text without a final break
    // still gets one: "a\n\n b" becomes "a\n\nb\n".
    std::string lines;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        // A line of spaces alone finds npos here and is emptied whole; below, npos + 1 wraps to 0,
        // so erasing an empty line stays in range.
        line.erase(0, line.find_first_not_of(' '));
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty() || !lines.empty())
            lines += line + "\n";
        at = end + 1;
    }
    // Trailing blank lines go, leaving a single break at the end.
    while (lines.ends_with("\n\n"))
        lines.pop_back();
    return lines;
}

namespace {

std::string room_text()
{
    std::string heading = area_name() + " " + room_heading();
    // The colon is there to be found, since heading_pieces puts ": " after the room's Desc[1].
    if (player.loc == here().Area->Node)
        heading.insert(heading.find(':'), " (fast node)");
    return heading + "\nYou're " + here().Desc[0];
}

std::string items_text()
{
    std::string text = uncoloured(item_list(true));
    const std::string things = item_list(false);
    // "See " goes in front before the colours are taken out: lay_out keeps a capital on an item
    // word that opens its text, so LAMP alone would give "Lamp", but here gives "lamp".
    if (!things.empty())
        text += uncoloured("See " + things);
    return text;
}

} // namespace

Narrator::View Narrator::current_view()
{
    View view;
    view.room = room_text();
    view.items = items_text();
    view.status[0] = weight_count();
    view.status[1] = relic_count();
    std::string carried;
    for (const Item& i : item) {
        // Unlike the panel, which stops at Inventory_Slots, this takes in every carried item.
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
std::string Narrator::status_line(const View& now, const View* told)
{
    // With only the weight and the carried items changed, this gives one line such as "Weight 3/9.
    // Carrying lamp."; with nothing changed it gives no text.
    std::string line;
    for (size_t i = 0; i < now.status.size(); ++i)
        if (!told || now.status[i] != told->status[i])
            line += (line.empty() ? "" : ". ") + now.status[i];
    return line.empty() ? "" : narration_lines(line + ".");
}

std::string Narrator::opening()
{
    // everything() also fills told_, which the first after_command compares against.
    return narration_lines(player.line) + everything();
}

// The room is told again after a new game and a resume even where it is the
// same room.
std::string Narrator::after_command(const Outcome& outcome)
{
    const Stored s = outcome.stored;
    const bool fresh = s == Stored::New_Game || s == Stored::Resumed || s == Stored::No_Save || s == Stored::Not_A_Save;
    std::string text = narration_lines(outcome.reply);
    View now = current_view();
    const bool moved = fresh || now.room != told_.room;
    if (moved)
        text += narration_lines(now.room);
    // When the last item leaves the room nothing is told here, but the emptied list is still
    // remembered.
    if ((moved || now.items != told_.items) && !now.items.empty())
        text += narration_lines(now.items);
    text += status_line(now, &told_);
    // Only now, as the comparisons above need the old view and the move gives up the new one.
    told_ = std::move(now);
    return text;
}

std::string Narrator::everything()
{
    told_ = current_view();
    return narration_lines(told_.room) + narration_lines(told_.items) + status_line(told_, nullptr);
}

std::string Narrator::help()
{
    std::string text;
    // Joined first, because pieces are fragments of lines: narrated singly, " Drop " and "relics "
    // would land on two lines.
    for (const Styled& piece : help_text())
        text += piece.text;
    return narration_lines(text);
}

std::string Narrator::ending()
{
    return narration_lines(player.line) + narration_lines(ending_text());
}

void narrate(const std::string& lines)
{
    // Relies on the text ending in a break, and on the check above, without which size() - 1 would
    // wrap.
    if (!lines.empty())
        console().narrate(lines.substr(0, lines.size() - 1));
}
