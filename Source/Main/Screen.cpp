// The main screen: composed from the world tables into the off-screen buffer
// after every command, then copied to the visible one in a single flip. Also
// the text operations the help and ending screens share (wrap, clear) and the
// console set-up. Holds no state of its own between redraws: the scratch texts
// kept from call to call keep only their storage, as under the sanitizers every
// new text of any length costs far more than the writing it serves.
#include <cctype>
#include <charconv>
#include <string_view>

#include "Check.h"
#include "Frontend.h"

namespace {

con::Console* current = nullptr;

void raise_first(std::string& text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

std::string capitalised(std::string text)
{
    raise_first(text);
    return text;
}

// The word in capitals, in storage kept from call to call (so good until the
// next call).
const std::string& upper(const std::string& word)
{
    static std::string raised;
    raised = word;
    for (char& c : raised)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return raised;
}

bool is_capital(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Each drawing function asks once and keeps the buffer: every look through
// the console pointer is checked in the sanitizer builds.
con::Buffer& back()
{
    return current->back;
}

// Runs of two or more capitals are item words: written in lower case (the
// first letter kept up at the very start of the text) and in the colour of the
// item's kind, which holds through the following space and gives way to grey
// at the next visible character. Hands each piece to show in its attribute:
// the text between two item words goes as one piece where its attribute holds,
// as this runs for every item on every screen. The pieces are viewed in place:
// substr() is a checked call in the sanitizer builds.
template <class Show>
void lay_out(const std::string& text, Show show)
{
    // An item word in lower case; kept from call to call, so that its storage
    // is reused.
    static std::string word;
    uint8_t attribute = con::Attr::Grey;
    const size_t size = text.size();
    size_t at = 0;
    while (at < size) {
        size_t end = at;
        while (end < size && is_capital(text[end]))
            ++end;
        if (end - at >= 2) {
            // Only capitals are in the word, so each one's lower case is a
            // fixed step away.
            word.assign(text, at, end - at);
            for (char& c : word)
                c = static_cast<char>(c - 'A' + 'a');
            if (const Item* named = item_by_word(word))
                attribute = static_cast<uint8_t>(named->type());
            if (at == 0)
                word[0] = text[0];
            // The space after it, in the same attribute, goes with it.
            if (end < size && text[end] == ' ') {
                word += ' ';
                ++end;
            }
            show(std::string_view(word), attribute);
            at = end;
            continue;
        }
        // A lone capital keeps the attribute it finds; a space keeps it too,
        // and any other character turns it grey. So after at most one
        // character everything up to the next capital is grey.
        if (end > at || text[at] == ' ') {
            show(std::string_view(&text[at], 1), attribute);
            ++at;
            continue;
        }
        attribute = con::Attr::Grey;
        while (end < size && !is_capital(text[end]))
            ++end;
        show(std::string_view(&text[at], end - at), attribute);
        at = end;
    }
}

} // namespace

void attach(con::Console& console)
{
    current = &console;
}

con::Console& console()
{
    return *current;
}

void setup_console()
{
    ENSURE(player.Title.full != "");
    current->setup(player.Title.full, player.Title.name);
    // Typed characters are echoed straight onto the visible buffer in this
    // attribute; flips copy cells but leave it alone.
    current->screen.set_attribute(con::Attr::Light);
}

void clear_screen(con::Buffer& buffer)
{
    // A new buffer is what writing a space into every cell would leave, and
    // making one costs far less.
    buffer.clear();
    buffer.set_attribute(con::Attr::Grey);
    buffer.set_cursor(0, 0);
}

void end_line()
{
    con::Buffer& b = back();
    if (b.cursor_x() != 0)
        b.write("\n");
}

namespace {

// A text with a line break was laid out by its author and is left alone.
// Otherwise every screen line starts with a space and holds at most 79
// characters, breaking before the space between two words. The lead goes in
// front of the text (it holds no line break). Hands the wrapped text to put
// piece by piece: every screen wraps two or three texts.
template <class Put>
void wrap_pieces(std::string_view lead, const std::string& text, Put put)
{
    if (text.find('\n') != std::string::npos) {
        put(lead);
        put(text);
        return;
    }
    // Kept from call to call, so that its storage is reused.
    static std::string spaced;
    spaced.assign(1, ' ');
    spaced += lead;
    spaced += text;
    // i counts in the text with its breaks inserted, as the breaks go in.
    size_t from = 0, breaks = 0;
    for (size_t i = 79; i < spaced.size() + breaks; i += 80) {
        size_t at = i - breaks;
        if (spaced[at] != ' ')
            at = spaced.rfind(' ', at); // found: the text starts with a space
        put(std::string_view(spaced.data() + from, at - from));
        put("\n");
        from = at;
        i = at + breaks++;
    }
    put(std::string_view(spaced.data() + from, spaced.size() - from));
}

// The wrapped text, in storage kept from call to call.
const std::string& wrapped(std::string_view lead, const std::string& text)
{
    static std::string out;
    out.clear();
    wrap_pieces(lead, text, [](std::string_view piece) { out += piece; });
    return out;
}

} // namespace

std::string wrap(const std::string& text)
{
    return wrapped("", text);
}

void write_coloured(const std::string& text)
{
    con::Buffer& b = back();
    lay_out(text, [&b](std::string_view piece, uint8_t attribute) {
        b.set_attribute(attribute);
        b.write(piece);
    });
}

std::string uncoloured(const std::string& text)
{
    std::string plain;
    lay_out(text, [&](std::string_view piece, uint8_t) { plain += piece; });
    return plain;
}

// The pieces below are handed over one after another, to be written straight
// into the buffer (the same cells, attributes and cursor as writing them
// joined) or joined into a text for the other ways of showing the game.
namespace {

// Writes the word with its first letter raised.
void write_capitalised(con::Buffer& b, std::string_view word)
{
    if (word.empty())
        return;
    b.put(static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
    b.write(std::string_view(word.data() + 1, word.size() - 1));
}

template <class Put>
void exit_pieces(bool commas, Put put)
{
    const Room& r = here();
    bool any = false;
    for (uint32_t d = 0; d < Exit_End; ++d) {
        if (r.exit[d] == Room_End)
            continue;
        if (any)
            put(commas ? ", " : " ");
        put(upper(act[Go].Word[d]));
        any = true;
    }
    if (!any)
        put("no visible exits");
}

template <class Put>
void heading_pieces(Put put)
{
    put(here().Desc[1]);
    put(": ");
    exit_pieces(true, put);
    put(".");
}

// The fixtures, one sentence a line, or the things in one list; appended to
// the list. Answers whether there was any.
bool list_items(bool sentences, std::string& list)
{
    const size_t start = list.size();
    for (const Item& i : item) {
        if (i.loc != player.loc || i.sentence() != sentences)
            continue;
        if (sentences) {
            list += " ";
            i.add_text(list);
            list += ".\n";
        } else {
            if (list.size() != start)
                list += ", ";
            i.add_text(list);
        }
    }
    if (!sentences && list.size() != start)
        list += ".";
    return list.size() != start;
}

// "{name} {part}/{whole}", the name given with its space.
template <class Put>
void count_pieces(std::string_view name, uint32_t part, uint32_t whole, Put put)
{
    char digits[10];
    char* const end = digits + sizeof digits;
    put(name);
    put(std::string_view(digits, std::to_chars(digits, end, part).ptr - digits));
    put("/");
    put(std::string_view(digits, std::to_chars(digits, end, whole).ptr - digits));
}

template <class Put>
void weight_pieces(Put put)
{
    count_pieces("Weight ", player.load, Carry_Limit, put);
}

template <class Put>
void relic_pieces(Put put)
{
    const Player::Relics n = player.relic_counts();
    count_pieces("Relics ", n.home, n.total, put);
}

} // namespace

std::string area_name()
{
    return capitalised(here().Area->Word);
}

std::string room_heading()
{
    std::string heading;
    heading_pieces([&heading](std::string_view piece) { heading += piece; });
    return heading;
}

std::string weight_count()
{
    std::string count;
    weight_pieces([&count](std::string_view piece) { count += piece; });
    return count;
}

std::string relic_count()
{
    std::string count;
    relic_pieces([&count](std::string_view piece) { count += piece; });
    return count;
}

std::string exit_list(bool commas)
{
    std::string list;
    exit_pieces(commas, [&list](std::string_view piece) { list += piece; });
    return list;
}

std::string item_list(bool sentences)
{
    std::string list;
    list_items(sentences, list);
    return list;
}

void main_screen()
{
    con::Buffer& b = back();
    b.set_attribute(con::Attr::Bar);
    b.write(menu);

    // The search is case-sensitive, so "N " cannot match inside "New".
    b.set_attribute(con::Attr::Lit_Exit);
    const Room& r = here();
    static std::string label; // kept, so that its storage is reused
    for (uint32_t d = 0; d < Exit_End; ++d) {
        if (r.exit[d] == Room_End)
            continue;
        label = upper(act[Go].Word[d]);
        label += ' ';
        b.set_cursor(static_cast<int>(menu.find(label)), 0);
        b.write(label);
    }

    b.set_attribute(con::Attr::Brown);
    b.set_cursor(0, 1);
    const auto write = [&b](std::string_view piece) { b.write(piece); };
    wrap_pieces("", player.line, write);
    end_line();
    b.write("\n");

    b.set_attribute(player.loc == r.Area->Node ? con::Attr::Light : con::Attr::Grey);
    b.write(" ");
    write_capitalised(b, r.Area->Word);
    b.write(" ");
    b.set_attribute(con::Attr::Grey);
    heading_pieces(write);
    b.write("\n");
    wrap_pieces("You're ", r.Desc[0], write);
    end_line();

    // Kept from screen to screen, so that their storage is reused.
    static std::string fixtures, things;
    fixtures.clear();
    if (list_items(true, fixtures)) {
        b.write("\n");
        write_coloured(fixtures);
        end_line();
    }
    things.assign("See ");
    if (list_items(false, things)) {
        b.write("\n");
        write_coloured(wrapped("", things));
    }
}

// Drawn over whatever the flowing text left on rows 15 to 20.
void status_panel()
{
    con::Buffer& b = back();
    b.set_cursor(0, 16);
    static const std::string rule(con::Width, '_');
    b.set_attribute(con::Attr::Brown);
    b.write(rule);

    b.set_attribute(con::Attr::Light);
    b.write(" ");
    const auto write = [&b](std::string_view piece) { b.write(piece); };
    weight_pieces(write);
    b.write("\t\t ");
    relic_pieces(write);

    b.set_attribute(con::Attr::Grey);
    static std::string entry; // kept, so that its storage is reused
    int slot = 0;
    for (const Item& i : item) {
        if (i.loc != Carried || slot == Inventory_Slots)
            continue;
        b.set_cursor(slot < 3 ? 1 : 25, 18 + slot % 3);
        entry.clear();
        i.add_text(entry);
        raise_first(entry);
        entry += ' ';
        write_coloured(entry);
        ++slot;
    }

    b.set_attribute(con::Attr::Grey);
    int column = 0;
    for (const Area& a : area) {
        if (!a.unlocked)
            continue;
        b.set_cursor(50 + 10 * (column / 4), 17 + column % 4);
        write_capitalised(b, a.Word);
        ++column;
    }

    b.set_cursor(0, 15);
    b.set_attribute(con::Attr::Light);
    b.write(" -> ");
}

void redraw()
{
    if (player.over != Over::Playing)
        return;
    clear_screen(back());
    main_screen();
    status_panel();
    current->flip();
    // Keys pressed while the screen was being drawn are dropped, once per screen,
    // so that the keys of a line typed quickly or pasted are all kept.
    current->discard_input();
    player.line.clear();
}
