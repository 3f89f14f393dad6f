// The world build: writes the nine acts, runs the game's area, room and item
// builds in that order, and validates each table once it is built. It runs at
// start and again for every new game, replacing every record.
#include "World.h"

#include "Check.h"

namespace {

std::array<uint32_t, Item_End> built; // each item's loc as the build left it

} // namespace

void build_world(const Content& game)
{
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
    ENSURE(data == area.size());
    for (const auto& i : area)
        ENSURE(i.Word.size());

    data = 0;
    room.fill(Room());
    game.build_rooms();
    ENSURE(data == room.size());
    for (const auto& i : room)
        ENSURE(i.Desc [0].size());

    data = 0;
    item.fill(Item());
    game.build_items();
    ENSURE(data == item.size());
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
    }
    for (const auto& i : item)
        built[i.index()] = i.loc;
}

uint32_t built_loc(uint32_t index)
{
    return built[index];
}
