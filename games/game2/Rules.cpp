// Skarnwick 2's own rules, called by the engine at its hook points: praying,
// the checks before using one item or two, the effects that follow particular
// combinations, the portal note on arrival, the maze refusal, the crusher that
// changes state once repaired, and which saved states play can reach.
#include "Hooks.h"
#include "Names.h"

using namespace names;

namespace {

void die(const string& message)
{
    player.over = Over::Died;
    player.line = message;
}

string cannot_combine()
{
    return "The " + player.noun[0]->name() + " and " + player.noun[1]->name() +
           " can't be used together.";
}

void pray()
{
    player.line = player.loc == Temple ? "You feel encouraged to continue your quest." : "Nothing happens.";
}

void before_use_one()
{
    if (player.named(Beaker) && player.noun[0]->Desc.second > 0 && !item[Ice].present()) {
        player.line = "You're not at the right place to drink the potion.";
    } else if (player.named(Compass) && player.loc == Maze) {
        player.noun[0]->remove();
        player.loc = Debris;
        player.line = "The compass guides you through the depths.";
        player.arrive();
    } else if (player.named(Orc) && player.noun[0]->Desc.second == 0) {
        die(player.noun[0]->Exit.second);
    }
}

void before_use_two()
{
    if (player.named(Acid) && player.named_any({Crystal, Locker, Gates})) {
        player.line = "The acid only affects organic substances.";
        return;
    }
    if (player.named(Bag, Beaker) && item[Beaker].Desc.second > 0) {
        player.line = "The potion doesn't need anything else.";
        return;
    }
    if (player.named(Box)) {
        if (player.loc == Gas) {
            die("The fumes are highly flammable and the burning gas instantly turns you to ash.");
            return;
        }
        if (player.named(Gates) && !item[Gates].parts_in()) {
            player.line = "The gates aren't flammable";
            return;
        }
        if (player.named(Stick)) {
            die("The dynamite detonates while you hold it and blows you completely to pieces.");
            return;
        }
    }
    if (player.named(Coal, Staff)) {
        // The staff's partner is the gem the coal becomes, so the staff first takes
        // its portal state and the combination then finishes it.
        if (item[Coal].Desc.second > 0) {
            item[Staff].advance();
            item[Staff].join();
        } else {
            player.line = cannot_combine();
        }
        return;
    }
    if (player.named(Ice) && player.named_any({Box, Candle, Lamp})) {
        player.line = "You'll need a lot more heat than that.";
    } else if (player.named(Scorpion) && player.named_any({Bow, Knife})) {
        player.line = "The " + player.held()->name() + " can't pierce the creature's armoured carapace.";
    } else if (player.named(Troll) && player.named_any({Bow, Knife})) {
        player.line = "The troll regenerates normal damage such as that caused by the " + player.held()->name() + ".";
    }
}

void after_join(uint32_t index)
{
    switch (index) {
    case Bag:
        item[Beaker].advance(true);
        break;
    case Box:
        item[Cog].loc = Lake;
        item[Water].advance();
        break;
    case Coal:
        // The diamond comes out of the furnace, so it lies in the room even when
        // the coal went in from the player's hands; the drop's reply is not wanted.
        item[Coal].advance(true);
        item[Coal].drop();
        break;
    case Lever:
        item[Doors].advance();
        break;
    case Shovel:
        item[Cart].advance();
        break;
    case Wall:
        here().exit[E] = Writing;
        break;
    default:
        break;
    }
}

void arrival_rule()
{
    const auto& [act_index, direction] = player.verb;
    const bool through_portal = act_index == Go && ((player.loc == Anteroom && direction == NW) ||
                                                    (player.loc == Teleport && direction == SE));
    if (through_portal)
        player.line += " Entering the portal momentarily disorientates you.";
}

bool move_refused()
{
    if (player.loc != Maze || player.verb.second != S)
        return false;
    player.line = "You'll get lost without using a navigation aid.";
    return true;
}

bool advances_when_complete(const Item& container)
{
    return &container == &item[Crusher];
}

// A hidden item is out of hiding only once its holder has left the world (the
// crusher, the locker, the orc and the statues all go as they let it out). The
// beaker and the coal take their new names with their new states, never
// ahead of them, and the furnace goes in the transmutation that makes the
// diamond; every other name stays the first.
bool reachable_state()
{
    for (const Item& i : item) {
        const bool renamed = &i == &item[Beaker] || &i == &item[Coal];
        if (i.Word.second > (renamed ? i.Desc.second : 0))
            return false;
    }
    auto out = [](uint32_t i) { return item[i].loc != Room_End; };
    auto gone = [](uint32_t i) { return item[i].loc == Room_End; };
    return (!out(Coal) || gone(Crusher)) && (!out(Stick) || gone(Locker)) && (!out(Box) || gone(Orc)) &&
           (!out(Boots) || gone(Statues)) && (item[Coal].Desc.second == 0 || gone(Furnace));
}

} // namespace

extern const Rules game_rules = {
    .pray = pray,
    .before_use_one = before_use_one,
    .before_use_two = before_use_two,
    .after_join = after_join,
    .arrival_rule = arrival_rule,
    .move_refused = move_refused,
    .advances_when_complete = advances_when_complete,
    .reachable_state = reachable_state,
};
