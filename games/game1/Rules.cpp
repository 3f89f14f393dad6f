// Skarnwick 1's own rules, called by the engine at its hook points: praying, the
// checks before a use, the effects after a combination, the lantern clean-up on
// arrival, the containers that change state when full, and which saved states
// play can reach.
#include "Hooks.h"
#include "Names.h"

using namespace names;

namespace {

// Praying only means something at the church door, while the sphere still lies
// inside: it tells the player how to get past the holy barrier.
void pray()
{
    if (player.loc == Barrier && item[Sphere].loc == Church)
        player.line = "Prove you're worthy by wearing a holy item.";
    else
        player.line = "Nothing happens.";
}

// Reading the page by the fire is using the page with the flame; the page's
// check in before_use_two() answers every such use.
void before_use_two();

void before_use_one()
{
    if (player.named(Page) && item[Flame].present()) {
        player.noun[1] = &item[Flame];
        before_use_two();
    }
}

// The bottle, its water, the dirt and its seed: say what is still missing
// before the vines can grow. Empty when nothing is missing.
string vines_missing()
{
    if (player.named(Bottle) && !item[Bottle].parts_in())
        return "There's no water in the bottle.";
    if (!item[Dirt].parts_in()) {
        if (player.named(Dirt))
            return "There's nothing planted in the dirt to grow.";
        if (player.named(Seed))
            return "The seed isn't planted anywhere.";
    }
    return "";
}

void die(const string& message)
{
    player.over = Over::Died;
    player.line = message;
}

// The checks run in a fixed order and the first that answers ends the use; an
// empty line lets the generic rules of the use handler go on.
void before_use_two()
{
    if (player.named_any({Bottle, Water}) && player.named_any({Dirt, Seed})) {
        player.line = vines_missing();
        if (player.line != "")
            return;
    }
    if (player.named(Box, Oil))
        return die("The drum ignites all at once and a large burning explosion engulfs you.");
    if (player.named(Page) && player.named_any({Flame, Shard, Stand})) {
        if (item[Stand].parts_in())
            item[Page].join();
        else
            player.line = "A properly placed frost shard is required.";
        return;
    }
    if (player.named(Powder) && player.named_any({Box, Flame}))
        return die("The potent powder engulfs you in a very powerful uncontained explosion.");
    if (player.named(Shadow)) {
        if (player.named_any({Box, Lantern})) {
            player.line = "You'll need a lot more light than that.";
            return;
        }
        if (player.named_any({Net, Sling})) {
            player.line = "The incorporeal shadow is unaffected by attacks from the " + player.held()->name() + ".";
            return;
        }
    }
    if (player.named(Spikes)) {
        // With the hammer at hand, spikes and rock in either order go on to the
        // spikes' own combination in the generic rules.
        if (!item[Rock].present())
            player.line = "You can't use the spikes here.";
        else if (!item[Hammer].present())
            player.line = "You don't have a suitable tool to hit the spikes with.";
        else if (player.named(Hammer))
            item[Spikes].join();
    }
}

void after_join(uint32_t index)
{
    switch (index) {
    case Box: // the cannon ball hits the inn's roof and breaks the safe there
        item[Safe].advance();
        break;
    case Brick: // the tomb in the Graves slides aside
        here().exit[E] = Crypt;
        break;
    case Lantern: // an empty lantern has no more use once the bottle is out too
        if (item[Bottle].loc != Basement) {
            item[Lantern].remove();
            item[Oil].remove();
        }
        break;
    case Page:
        item[Stand].remove();
        break;
    case Spikes:
        item[Hammer].remove();
        break;
    default:
        break;
    }
}

// The lantern and its oil are only needed for the bottle in the Basement and the
// cupboard in the Loft; once both have gone they are cleared away for good.
void arrival_rule()
{
    if (item[Bottle].loc != Basement && item[Cupboard].loc != Loft) {
        item[Lantern].remove();
        item[Oil].remove();
    }
}

// The altar starts to glow and the cannon is loaded once their last part is in.
bool advances_when_complete(const Item& container)
{
    return &container == &item[Altar] || &container == &item[Cannon];
}

// A hidden item is out of hiding only once its holder has let it go: the
// cupboard, the nest and the altar leave the world as they do, and the safe
// is left in pieces by the cannon's one shot, which spends the tinder box.
// Names never change in this game.
bool reachable_state()
{
    for (const Item& i : item)
        if (i.Word.second != 0)
            return false;
    auto out = [](uint32_t i) { return item[i].loc != Room_End; };
    auto gone = [](uint32_t i) { return item[i].loc == Room_End; };
    return (!out(Sling) || gone(Cupboard)) && (!out(Box) || gone(Nest)) && (!out(Sickle) || gone(Altar)) &&
           (!out(Page) || (item[Safe].Desc.second == 1 && gone(Box)));
}

} // namespace

extern const Rules game_rules = {
    .pray = pray,
    .before_use_one = before_use_one,
    .before_use_two = before_use_two,
    .after_join = after_join,
    .arrival_rule = arrival_rule,
    .advances_when_complete = advances_when_complete,
    .reachable_state = reachable_state,
};
