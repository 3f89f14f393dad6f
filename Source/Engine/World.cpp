// The world build: writes the nine acts, runs the game's area, room and item
// builds in that order, and validates each table once it is built. It runs at
// start and again for every new game, replacing every record. Beside it, the
// check that only Dynamic rooms' exits have changed.
#include "World.h"

#include <algorithm>

#include "Check.h"

namespace {

Content built_content{};                                   // the last build's content
std::array<uint32_t, Item_End> built;                      // each item's loc as the build left it
std::array<std::array<uint32_t, Exit_End>, Room_End> ways; // each room's exits as the build left them

string quoted(const string& text)
{
    return "\"" + text + "\"";
}

string item_label(const Item& i)
{
    return "item " + std::to_string(i.index()) + " (" + quoted(i.Desc.first.front()) + ")";
}

// A typed word is lower-case letters only (the front end lowers what is typed
// and takes nothing else into a word).
bool typeable(const string& word)
{
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The parser gives a typed word to the first item that has it, and available()
// refuses an item whose state text has fewer than two capitals; an item
// neither lets through can never be used, taken or dropped.
void check_nameable(const Item& i)
{
    const bool reached = std::any_of(i.Word.first.begin(), i.Word.first.end(),
                                     [&i](const string& w) { return typeable(w) && item_by_word(w) == &i; });
    ENSURE_SAYING(reached, item_label(i) + ": no typed word reaches it; give it a word of lower-case letters " +
                               "that no item before it has");
    const bool capitals = std::any_of(i.Desc.first.begin(), i.Desc.first.end(), [](const string& t) {
        return std::count_if(t.begin(), t.end(), [](char c) { return c >= 'A' && c <= 'Z'; }) >= 2;
    });
    ENSURE_SAYING(capitals, item_label(i) + ": no state text has two capitals, so no word names it; " +
                                "write its word in capitals in a state text, as \"large KEY\"");
}

} // namespace

const Content& current_content()
{
    return built_content;
}

void check_limits(uint32_t areas, uint32_t carry_limit)
{
    ENSURE_SAYING(areas <= Area_Slots, "GameConfig.h: Area_End is " + std::to_string(areas) +
                                           "; the status panel lists at most " + std::to_string(Area_Slots) +
                                           " areas");
    ENSURE_SAYING(carry_limit <= Inventory_Slots, "GameConfig.h: Carry_Limit is " + std::to_string(carry_limit) +
                                                      "; the status panel lists at most " +
                                                      std::to_string(Inventory_Slots) + " carried items");
}

void build_world(const Content& game)
{
    // The lighter and the rules are in force from the first step: SetLight
    // reads the lighter.
    built_content = game;
    check_limits(Area_End, Carry_Limit);
    ENSURE(game.lighter <= Item_End);

    data = 0;
    act[Drop] = Act("drop leave discard", &Player::drop_get);
    act[Fast] = Act(game.fast_words, &Player::fast);
    act[Game] = Act("new save resume", &Player::game);
    act[Get] = Act("get take steal pickup grab", &Player::drop_get);
    act[Go] = Act("n s e w ne nw se sw u d", &Player::go);
    act[Info] = Act("help score", &Player::info);
    act[Pray] = Act("pray worship kneel bow meditate", &Player::pray);
    act[Apply] = Act("use", &Player::apply);
    act[Combine] = Act("use", &Player::combine);
    ENSURE(data == act.size());
    ENSURE(act [Fast].Word.size() == Area_End);
    ENSURE(act [Go] .Word.size() == Exit_End);
    for (const auto& i : act)
        ENSURE(i.Word.size());

    data = 0;
    area.fill(Area());
    game.build_areas();
    ENSURE_COUNT("areas built", data, Area_End);
    for (const auto& i : area)
        ENSURE(i.Word.size());

    data = 0;
    room.fill(Room());
    game.build_rooms();
    ENSURE_COUNT("rooms built", data, Room_End);
    for (const auto& i : room)
        ENSURE(i.Desc [0].size());

    data = 0;
    item.fill(Item());
    game.build_items();
    ENSURE_COUNT("items built", data, Item_End);
    for (const auto& i : item) {
        ENSURE(i.Word.first.size());
        ENSURE(&i != i.Cull);
        ENSURE(&i != i.Hid.first);
        ENSURE(&i != i.Stop.first);
        ENSURE(&i != i.Two.Ptr);
        if (i.Cull)
            ENSURE(i.type() != Gold && i.Cull->loc < Room_End && room [i.Cull->loc].Type == Harsh);
        if (i.Hid.first)
            ENSURE(i.Hid.first->loc == Room_End);
        check_nameable(i);
    }
    for (const auto& i : item)
        built[i.index()] = i.loc;
    for (const auto& r : room)
        ways[&r - room.data()] = r.exit;
}

uint32_t built_loc(uint32_t index)
{
    return built[index];
}

void check_fixed_exits()
{
    for (uint32_t r = 0; r < Room_End; ++r) {
        if (room[r].Type == Dynamic || room[r].exit == ways[r])
            continue;
        uint32_t d = 0;
        while (room[r].exit[d] == ways[r][d])
            ++d;
        ENSURE_SAYING(room [r].exit == ways [r],
                      "room " + std::to_string(r) + " (" + quoted(room[r].Desc[1]) + "): its " + exit_name[d] +
                          " exit changed during play, which save files keep only for a Dynamic room; " +
                          "make the room's kind Dynamic");
    }
}
