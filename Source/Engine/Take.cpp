// Moving items between the player's room and the inventory: taking and dropping
// one item, and taking or dropping everything when no item is named.
#include "Defs.h"

#include "Check.h"

// The checks run in order and the first refusal wins. On success loc and player.load change
// together, which keeps load equal to the number of carried items.
bool Item::take()
{
    player.line.clear();
    // An empty Stop.second refuses nothing, so the item goes on to the ordinary checks below.
    if (Desc.second == 0 && !Stop.first) {
        player.line = Stop.second;
        if (!player.line.empty())
            return false;
    }
    const char* refusal = nullptr;
    if (loc == Carried)
        refusal = " already taken.";
    else if (sentence())
        refusal = " can't be taken.";
    else if (player.load == Carry_Limit)
        refusal = ": at carry limit.";
    if (refusal) {
        player.line = name(true) + refusal;
        return false;
    }
    loc = Carried;
    ENSURE(player.load < Carry_Limit);
    ++player.load;
    player.line = "Took " + name() + ".";
    return true;
}

bool Item::drop()
{
    if (loc != Carried) {
        player.line = name(true) + " not carried.";
        return false;
    }
    if (here().Type == Harsh) {
        player.line = "Can't drop " + name() + " here.";
        return false;
    }
    ENSURE(player.load > 0);
    --player.load;
    loc = player.loc;
    // Runs before the reply is set, so "Dropped" is what the player reads whatever unequip()
    // leaves in line.
    if (Equip == Equip_Kind::Worn)
        unequip(false);
    player.line = "Dropped " + name() + ".";
    return true;
}

// Each take() or drop() overwrites line, so the moved names gather in list and become the reply at
// the end.
void Player::drop_get()
{
    Item* p1 = noun[0];
    ENSURE(!p1);
    const bool get = verb.first == Get;
    if (get && load == Carry_Limit) {
        line = "You can't carry any more.";
        return;
    }
    if (!get && load == 0) {
        line = "You've nothing to drop.";
        return;
    }
    if (!get && here().Type == Harsh) {
        line = "You can't drop items at this location.";
        return;
    }
    string list;
    for (auto& i : item) {
        bool moved = false;
        // The limit can be reached midway: with one slot left, the first item that can be taken
        // goes in and take() refuses the rest, which stay out of list.
        if (get)
            moved = available(&i, false) && i.take();
        else
            moved = i.drop();
        if (moved)
            list += (list.empty() ? (get ? "Took " : "Dropped ") : ", ") + i.name();
    }
    if (get && list.empty())
        line = "You can't take anything right now.";
    else
        line = list + ".";
}
