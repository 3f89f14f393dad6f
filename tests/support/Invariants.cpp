// The checks of Invariants.h. Compiled into each game's test and fuzz
// programs, so the counts are that game's.
#include "Invariants.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "Defs.h"
#include "Engine.h"
#include "Frontend.h"

namespace {

// Only the screens' own attributes may appear; anything else means a write
// went somewhere it should not.
constexpr uint8_t screen_attributes[] = {1, 2, 3, Blue, Gold, Red, 32, 35};
const std::array<bool, 256> screen_attribute = [] {
    std::array<bool, 256> allowed{};
    for (uint8_t a : screen_attributes)
        allowed[a] = true;
    return allowed;
}();

std::string where(int x, int y)
{
    return " at column " + std::to_string(x) + ", row " + std::to_string(y);
}

std::string cells_fault(const con::Buffer& screen)
{
    // The whole screen is read first in one plain pass, each cell as one
    // 16-bit word, with only comparisons (so the compiler does many cells at
    // a time); only a screen with a bad cell is read again to name the first
    // one.
    static_assert(sizeof(con::Cell) == 2 && offsetof(con::Cell, attr) == 1);
    constexpr int Cells = con::Width * con::Height;
    constexpr int Attr_Shift = std::endian::native == std::endian::little ? 8 : 0;
    uint16_t words[Cells];
    std::memcpy(words, &screen.at(0, 0), sizeof words);
    uint16_t bad = 0;
    for (const uint16_t word : words) {
        const uint16_t ch = static_cast<uint8_t>(word >> (8 - Attr_Shift));
        const uint16_t a = static_cast<uint8_t>(word >> Attr_Shift);
        uint16_t known = 0;
        for (const uint8_t s : screen_attributes)
            known |= a == s;
        bad |= static_cast<uint16_t>(static_cast<uint16_t>(ch - ' ') > '~' - ' ') | (known ^ 1);
    }
    if (bad == 0)
        return "";
    for (int y = 0; y < con::Height; ++y) {
        for (int x = 0; x < con::Width; ++x) {
            const con::Cell& c = screen.at(x, y);
            if (c.ch < ' ' || c.ch > '~')
                return "character " + std::to_string(static_cast<unsigned char>(c.ch)) + where(x, y);
            if (!screen_attribute[c.attr])
                return "attribute " + std::to_string(c.attr) + where(x, y);
        }
    }
    return "";
}

// Whether row y begins with the text; the rows are read in place, as this
// runs after every command.
bool row_starts(const con::Buffer& screen, int y, std::string_view text)
{
    if (text.size() > con::Width)
        return false;
    for (size_t x = 0; x < text.size(); ++x)
        if (screen.at(static_cast<int>(x), y).ch != text[x])
            return false;
    return true;
}

std::string main_screen_fault(const con::Buffer& screen)
{
    if (menu.size() != con::Width || !row_starts(screen, 0, menu)) {
        std::string bar;
        for (int x = 0; x < con::Width; ++x)
            bar += screen.at(x, 0).ch;
        return "menu bar reads \"" + bar + "\"";
    }
    for (int x = 0; x < con::Width; ++x) {
        const uint8_t a = screen.at(x, 0).attr;
        if (a != 32 && a != 35)
            return "menu bar attribute " + std::to_string(a) + where(x, 0);
    }
    // " ->" and then a space: the prompt alone, or the prompt and what is typed.
    if (!row_starts(screen, 15, " -> "))
        return "prompt row reads \"" + screen.row_text(15) + "\"";
    static const std::string rule(con::Width, '_');
    if (!row_starts(screen, 16, rule))
        return "rule row reads \"" + screen.row_text(16) + "\"";
    if (screen.cursor_x() != 4 || screen.cursor_y() != 15)
        return "cursor left" + where(screen.cursor_x(), screen.cursor_y());
    return "";
}

} // namespace

std::string broken_rule()
{
    // Read plainly after every command; a text is made only for a broken rule.
    auto n = [](uint64_t v) { return std::to_string(v); };
    uint32_t carried = 0;
    for (uint32_t k = 0; k < Item_End; ++k) {
        const Item& i = item[k];
        if (i.loc > Carried)
            return "item " + n(k) + " lies at " + n(i.loc) + ", neither a room, Room_End nor Carried";
        if (i.Desc.second >= i.Desc.first.size())
            return "item " + n(k) + " is in state " + n(i.Desc.second) + " of " + n(i.Desc.first.size());
        if (i.Word.second >= i.Word.first.size())
            return "item " + n(k) + " has name " + n(i.Word.second) + " of " + n(i.Word.first.size());
        if (i.on > 1)
            return "item " + n(k) + " has on " + n(i.on);
        carried += i.loc == Carried;
    }
    if (player.load != carried)
        return "load is " + n(player.load) + " with " + n(carried) + " items carried";
    if (player.load > player.noun.size())
        return "load " + n(player.load) + " is over the carry limit";
    for (uint32_t r = 0; r < Room_End; ++r)
        for (uint32_t d = 0; d < Exit_End; ++d)
            if (room[r].exit[d] > Room_End)
                return "room " + n(r) + " exit " + n(d) + " leads to " + n(room[r].exit[d]);
    if (player.loc >= Room_End)
        return "the player is at " + n(player.loc) + ", which is no room";
    if (static_cast<uint32_t>(player.over) > static_cast<uint32_t>(Over::Won))
        return "over is " + n(static_cast<uint32_t>(player.over));
    if (player.verb.first >= Act_End || player.verb.second >= act[player.verb.first].Word.size())
        return "verb is (" + n(player.verb.first) + ", " + n(player.verb.second) + ")";
    for (const Item* i : player.noun)
        if (i && (i < item.data() || i >= item.data() + Item_End))
            return "a noun slot points outside the item table";
    return "";
}

void attach_test_console(con::MemoryConsole& console)
{
    attach(console);
}

namespace {

// The help and the ending screen: one frame, ending in the key prompt.
std::string full_screen_fault(con::MemoryConsole& console, void (*show)(), const std::string& name)
{
    const size_t before = console.frames.size();
    show();
    if (console.frames.size() != before + 1)
        return "the " + name + " presented " + std::to_string(console.frames.size() - before) + " frames";
    if (std::string fault = cells_fault(console.frames.back()); !fault.empty())
        return name + ": " + fault;
    if (console.frames.back().row_text(19) != " Press any key...")
        return name + " without its key prompt";
    return "";
}

std::string playing_screen_fault(con::MemoryConsole& console)
{
    const size_t before = console.frames.size();
    redraw();
    // The flowing text may run on below row 14, where the status panel covers
    // it, but not off the end of the buffer; the back buffer still tells once
    // the redraw has flipped it.
    if (console.back.ran_off())
        return "the room's text ran off the end of the screen";
    if (console.frames.size() != before + 1)
        return "redraw presented " + std::to_string(console.frames.size() - before) + " frames";
    if (!player.line.empty())
        return "redraw left the message \"" + player.line + "\"";
    std::string fault = cells_fault(console.frames.back());
    if (fault.empty())
        fault = main_screen_fault(console.frames.back());
    return fault.empty() ? "" : "main screen: " + fault;
}

} // namespace

std::string screen_fault(con::MemoryConsole& console, Next next)
{
    std::string fault = next == Next::Help ? full_screen_fault(console, show_help, "help screen") : "";
    if (fault.empty())
        fault = player.over == Over::Playing ? playing_screen_fault(console)
                                             : full_screen_fault(console, show_ending, "ending screen");
    console.frames.clear();
    console.echoes.clear();
    return fault;
}

std::string play_state()
{
    // Written through a pointer into text of a size no state can outgrow:
    // every value with the mark after it takes at most 11 bytes.
    size_t values = 3 + Area_End + Room_End * Exit_End;
    for (const Item& i : item)
        values += 4 + i.Part.first.size();
    std::string out(values * 11 + Item_End + Room_End + 1, '\0');
    char* at = out.data();
    auto number = [&](uint32_t v) { at = std::to_chars(at, at + 10, v).ptr; };
    auto mark = [&](char c) { *at++ = c; };
    for (const Item& i : item) {
        number(i.loc);
        mark(' ');
        number(i.Desc.second);
        mark(' ');
        number(i.Word.second);
        mark(' ');
        number(i.on);
        for (const auto& [part, in] : i.Part.first) {
            mark(in ? '+' : '-');
            number(part->index());
        }
        mark(';');
    }
    for (const Room& r : room) {
        for (uint32_t to : r.exit) {
            number(to);
            mark(',');
        }
        mark(';');
    }
    for (const Area& a : area)
        number(a.unlocked);
    mark(';');
    number(player.loc);
    mark(' ');
    number(player.load);
    mark(' ');
    number(static_cast<uint32_t>(player.over));
    out.resize(static_cast<size_t>(at - out.data()));
    return out;
}

std::string first_fault(con::MemoryConsole& console, Next next)
{
    std::string fault = broken_rule();
    return fault.empty() ? screen_fault(console, next) : fault;
}
