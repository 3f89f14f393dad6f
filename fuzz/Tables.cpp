// The world copy of Tables.h.
#include "Tables.h"

Tables Tables::taken()
{
    return Tables{act, area, room, item, player, data};
}

void Tables::lay() const
{
    act = acts;
    area = areas;
    room = rooms;
    item = items;
    player = person;
    data = count;
}
