// The Game act: a new game, saving to the game's own file and resuming from
// it. The file is one line of decimal numbers, the fields that change during
// play, shifted byte by byte; everything else is rebuilt by the world build.
// A save never destroys the previous file unless the new one is complete (the
// file itself is SaveFile.h's), and a resume checks the whole file before it
// touches the running game.
#include "Save.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <type_traits>
#include <vector>

#include "Hooks.h"
#include "SaveFile.h"
#include "World.h"

namespace fs = std::filesystem;

fs::path save_folder;

namespace {

// Visits every saved field in file order. visit(field, bound) answers the value
// the field holds, or will hold, where bound is one past the largest value the
// field may take. Writer and loader share this walk so the order lives in one
// place. Answers whether the load read equals the number of carried items.
template <class Visit>
bool walk(Visit visit)
{
    uint32_t carried = 0;
    for (Item& i : item) {
        carried += visit(i.loc, Carried + 1) == Carried;
        visit(i.Desc.second, i.Desc.first.size());
        visit(i.Word.second, i.Word.first.size());
        visit(i.on, 2);
        for (auto& part : i.Part.first)
            visit(part.second, 2);
    }
    for (Room& r : room)
        if (r.Type == Dynamic)
            for (uint32_t& to : r.exit)
                visit(to, Room_End + 1);
    for (Area& a : area)
        visit(a.unlocked, 2);
    visit(player.loc, Room_End);
    return visit(player.load, Carry_Limit + 1) == carried;
}

// What each byte is to the loader: whitespace (space, tab, line feed,
// vertical tab, form feed, carriage return), a decimal digit, or anything else.
enum Kind : uint8_t { Other, Space, Digit };
constexpr std::array<Kind, 256> byte_kind = [] {
    std::array<Kind, 256> kinds{};
    for (char c : {' ', '\t', '\n', '\v', '\f', '\r'})
        kinds[static_cast<unsigned char>(c)] = Space;
    for (char c = '0'; c <= '9'; ++c)
        kinds[static_cast<unsigned char>(c)] = Digit;
    return kinds;
}();

Kind kind(char c)
{
    return byte_kind[static_cast<unsigned char>(c)];
}

// The whitespace-separated values of a text, or nothing if any piece is not a
// decimal number of at most 32 bits. Read through pointers, a piece's digits
// first and its value after: a file is read after every "resume", and a
// test per byte costs more than the byte.
std::optional<std::vector<uint32_t>> numbers(const std::string& text)
{
    std::vector<uint32_t> values;
    // Every value takes at least two bytes of the text, its digit and a space.
    values.reserve(text.size() / 2 + 1);
    const char* at = text.data();
    const char* const end = at + text.size();
    for (;;) {
        while (at != end && kind(*at) == Space)
            ++at;
        if (at == end)
            return values;
        const char* first = at;
        while (at != end && kind(*at) == Digit)
            ++at;
        if (at == first || (at != end && kind(*at) != Space))
            return std::nullopt;
        // Leading zeros add nothing; past them, more than ten digits are
        // more than 32 bits.
        while (at - first > 1 && *first == '0')
            ++first;
        if (at - first > 10)
            return std::nullopt;
        uint64_t value = 0;
        for (const char* digit = first; digit != at; ++digit)
            value = value * 10 + static_cast<uint64_t>(*digit - '0');
        if (value > UINT32_MAX)
            return std::nullopt;
        values.push_back(static_cast<uint32_t>(value));
    }
}

// Lays values that are known to fit over the saved fields, in file order.
void store(const std::vector<uint32_t>& values)
{
    size_t next = 0;
    walk([&](auto& field, uint64_t) -> uint32_t {
        field = static_cast<std::remove_reference_t<decltype(field)>>(values[next]);
        return values[next++];
    });
}

// The running game's saved fields, in file order: what store() lays back.
std::vector<uint32_t> saved_values()
{
    std::vector<uint32_t> values;
    walk([&](auto& field, uint64_t) -> uint32_t { return values.emplace_back(static_cast<uint32_t>(field)); });
    return values;
}

Stored save_game()
{
    // A save would silently lose an exit a rule opened in a room that is not
    // Dynamic: that is the content's mistake, told before anything is written.
    check_fixed_exits();
    const string& file = player.Title.save_file;
    string bytes = save_text();
    byte_shift(bytes, true);
    if (!save_file::write(save_folder / file, bytes)) {
        player.line = save_file::write_error(file);
        return Stored::Not_Saved;
    }
    player.line = "Your game has been saved.";
    return Stored::Saved;
}

Stored resume_game()
{
    const string& file = player.Title.save_file;
    std::optional<string> bytes = save_file::read(save_folder / file);
    if (!bytes) {
        player.line = save_file::missing_reply(file, save_folder);
        return Stored::No_Save;
    }
    byte_shift(*bytes, false);
    if (!load_text(*bytes)) {
        player.line = "Read Error: " + file + " is not a saved game of this adventure.";
        return Stored::Not_A_Save;
    }
    player.line = "Your game has been resumed.";
    return Stored::Resumed;
}

} // namespace

std::string save_text()
{
    string text;
    walk([&](auto& field, uint64_t) -> uint32_t {
        const auto value = static_cast<uint32_t>(field);
        char digits[10];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
        text += ' ';
        return value;
    });
    text.pop_back(); // the last value ends the text
    return text;
}

void byte_shift(std::string& text, bool adding)
{
    // Byte i moves by (i + size) % 256.
    auto amount = static_cast<unsigned char>(text.size() % 256);
    if (adding)
        for (char& c : text)
            c = static_cast<char>(static_cast<unsigned char>(c) + amount++);
    else
        for (char& c : text)
            c = static_cast<char>(static_cast<unsigned char>(c) - amount++);
}

namespace {

// An item that no state lets anyone carry, and that no other item hides,
// never moves: it stays where the world build put it until it leaves the
// world. A file with such a fixture anywhere else is no game anyone played
// (and can pile every fixture of the game into one room, more text than the
// screen holds).
bool fixtures_in_place()
{
    std::array<bool, Item_End> hidden{};
    for (const Item& i : item)
        if (i.Hid.first)
            hidden[i.Hid.first->index()] = true;
    for (const Item& i : item) {
        if (hidden[i.index()] || i.loc == Room_End || i.loc == built_loc(i.index()))
            continue;
        // A sentence, as sentence() counts it, in every state: take() refuses it always.
        const bool fixture = std::all_of(i.Desc.first.begin(), i.Desc.first.end(), [](const string& t) {
            return std::count(t.begin(), t.end(), ' ') > 2;
        });
        if (fixture)
            return false;
    }
    return true;
}

} // namespace

bool load_text(const std::string& text)
{
    const std::optional<std::vector<uint32_t>> values = numbers(text);
    if (!values)
        return false;

    // First only check, so that a damaged file changes nothing.
    size_t next = 0;
    bool fits = true;
    const bool load_matches = walk([&](auto&, uint64_t bound) -> uint32_t {
        if (next >= values->size()) {
            fits = false;
            return UINT32_MAX; // a missing load never matches a count
        }
        const uint32_t value = (*values)[next++];
        fits = fits && value < bound;
        return value;
    });
    if (!fits || !load_matches || next != values->size())
        return false;

    // The game's own rules can only judge the whole state, so store it, ask, and
    // put the running game back (its values, taken as a save writes them) if
    // the answer is no.
    const std::vector<uint32_t> running = saved_values();
    store(*values);
    const auto reachable = current_content().rules.reachable_state;
    if (fixtures_in_place() && (!reachable || reachable()))
        return true;
    store(running);
    return false;
}

bool save_fits(std::string bytes)
{
    if (bytes.size() > save_file::Largest)
        return false;
    byte_shift(bytes, false);
    const std::vector<uint32_t> running = saved_values();
    if (!load_text(bytes))
        return false;
    store(running);
    return true;
}

namespace {

// The word of the Game act the running command chose, until storage_step()
// has finished it: a new game's build replaces the whole player, the verb
// included, so the act keeps its own record.
std::optional<uint32_t> game_word;

} // namespace

// Save and resume are left to storage_step(): nothing runs between the act
// and that step, so the file is written or read as if here.
void Player::game()
{
    game_word = verb.second;
    // The world build leaves the opening message in player.line: that is the reply.
    if (verb.second == 0)
        build_world();
}

Stored storage_step()
{
    if (!game_word)
        return Stored::Nothing;
    const uint32_t word = *game_word;
    game_word.reset();
    switch (word) {
    case 0: return Stored::New_Game;
    case 1: return save_game();
    default: return resume_game();
    }
}
