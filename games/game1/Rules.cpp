// Skarnwick 1's own rules, called by the engine at its hook points: praying, the
// checks before a use, the effects after a combination, the lantern clean-up on
// arrival, the containers that change state when full, and which saved states
// play can reach.
#include "Hooks.h"
#include "Names.h"

using namespace names;

// Praying only means something at the church door, while the sphere still lies
// inside: it tells the player how to get past the holy barrier.
void Player::pray()
{
    if (loc == Barrier && item[Sphere].loc == Church)
        line = "Prove you're worthy by wearing a holy item.";
    else
        line = "Nothing happens.";
}

// Reading the page by the fire is using the page with the flame; the page's
// check in before_use_two() answers every such use.
void Player::before_use_one()
{
    if (named(Page) && item[Flame].present()) {
        noun[1] = &item[Flame];
        before_use_two();
    }
}

namespace {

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

} // namespace

// The checks run in a fixed order and the first that answers ends the use; an
// empty line lets the generic rules of the use handler go on.
void Player::before_use_two()
{
    if (named_any({Bottle, Water}) && named_any({Dirt, Seed})) {
        line = vines_missing();
        if (line != "")
            return;
    }
    if (named(Box, Oil))
        return die("The drum ignites all at once and a large burning explosion engulfs you.");
    if (named(Page) && named_any({Flame, Shard, Stand})) {
        if (item[Stand].parts_in())
            item[Page].join();
        else
            line = "A properly placed frost shard is required.";
        return;
    }
    if (named(Powder) && named_any({Box, Flame}))
        return die("The potent powder engulfs you in a very powerful uncontained explosion.");
    if (named(Shadow)) {
        if (named_any({Box, Lantern})) {
            line = "You'll need a lot more light than that.";
            return;
        }
        if (named_any({Net, Sling})) {
            line = "The incorporeal shadow is unaffected by attacks from the " + held()->name() + ".";
            return;
        }
    }
    if (named(Spikes)) {
        // With the hammer at hand, spikes and rock in either order go on to the
        // spikes' own combination in the generic rules.
        if (!item[Rock].present())
            line = "You can't use the spikes here.";
        else if (!item[Hammer].present())
            line = "You don't have a suitable tool to hit the spikes with.";
        else if (named(Hammer))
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

bool move_refused()
{
    return false;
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
