// The world copy of Tables.h.
#include "Tables.h"

#include "Harness.h"

Tables Tables::taken()
{
    return Tables{act, area, room, item, player, data};
}

void Tables::lay() const
{
    // The fields a save holds (its walk over the tables), with every room's
    // exits for the few that can change.
    for (size_t k = 0; k < Item_End; ++k) {
        const Item& from = items[k];
        Item& to = item[k];
        to.loc = from.loc;
        to.Desc.second = from.Desc.second;
        to.Word.second = from.Word.second;
        to.on = from.on;
        auto part = to.Part.first.begin();
        for (const auto& [_, in] : from.Part.first)
            (part++)->second = in;
    }
    for (size_t r = 0; r < Room_End; ++r)
        room[r].exit = rooms[r].exit;
    for (size_t a = 0; a < Area_End; ++a)
        area[a].unlocked = areas[a].unlocked;
    player = person;
    data = count;

#ifdef REPLAY
    constexpr unsigned every = 1;
#else
    constexpr unsigned every = 256;
#endif
    static unsigned laid = 0;
    if (++laid % every == 0 && !(act == acts && area == areas && room == rooms && item == items && player == person))
        finding("the inputs before this one changed the world beyond what a save holds: laying back the saved "
                "fields no longer gives the world built");
}
