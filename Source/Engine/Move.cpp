// Moving the player: walking through an exit, fast travel between the nodes of
// unlocked areas, and the processing that runs on every arrival by foot.
#include "Defs.h"

#include "Check.h"
#include "Hooks.h"

// Every refusal returns before loc changes, so the player stays put and arrive() doesn't run. The
// checks go from the exit itself, to the item the target room needs, to blocking items, to the
// game's own rule; the first to refuse writes the reply.
void Player::go()
{
    const uint32_t d = verb.second;
    const uint32_t t = here().exit[d];
    const string& direction = exit_name[d];
    if (t == Room_End) {
        line = "You can't go " + direction + ".";
        return;
    }
    // Carrying the needed item is enough only if it is Plain; a light must also be lit and a
    // wearable worn.
    if (const Item* n = room[t].Need) {
        const bool met = n->loc == Carried && (n->Equip == Equip_Kind::Plain || n->on);
        if (!met) {
            line = room[t].Note[0] != "" ? room[t].Note[0]
                                         : "You need a source of light to go " + direction + ".";
            return;
        }
    }
    // An item blocks its listed directions only in its first state, so advancing it once opens the
    // way. A Red one ends the game as well.
    for (const auto& i : item) {
        if (!i.present() || i.Desc.second != 0)
            continue;
        for (auto blocked : i.Exit.first) {
            if (blocked != d)
                continue;
            if (i.type() == Red)
                over = Over::Died;
            line = i.Exit.second;
            return;
        }
    }
    if (current_content().rules.move_refused && current_content().rules.move_refused())
        return;
    // The move and the reply come first because arrive() reads the new room through here() and
    // appends to line.
    loc = t;
    line = "Moved " + direction + ".";
    arrive();
}

void Player::fast()
{
    const uint32_t i = verb.second;
    ENSURE(verb.second < Area_End);
    const Area& a = area[i];
    // Fast travel starts only at the current area's node and skips arrive(), so nothing is
    // unlocked or culled and lit items stay lit.
    if (loc != here().Area->Node) {
        line = "You can't fast-travel from this location.";
    } else if (!a.unlocked) {
        line = "You haven't unlocked the " + a.Word + " yet.";
    } else if (loc == a.Node) {
        line = "You're already at the " + a.Word + ".";
    } else {
        loc = a.Node;
        line = "Fast-travelled to the " + a.Word + ".";
    }
}

void Player::arrive()
{
    if (current_content().rules.arrival_rule)
        current_content().rules.arrival_rule();

    Area& a = *here().Area;
    if (a.Node == loc && !a.unlocked) {
        a.unlocked = true;
        line += " Unlocked fast-travel to the " + a.Word + ".";
    }
    if (here().Note[1] != "")
        line += " " + here().Note[1];
    if (here().Type == Harsh)
        return;

    for (auto& p : item) {
        // Carrying the item that Cull points to takes this one out of the world; a light takes its
        // lighter and parts along.
        if (p.Cull && p.Cull->loc == Carried) {
            p.remove();
            if (p.Equip == Equip_Kind::Light) {
                if (p.Lighter)
                    p.Lighter->remove();
                for (auto& part : p.Part.first)
                    part.first->remove();
            }
            continue;
        }
        // A lit light with a single part doesn't stay lit past an arrival. If the part's current
        // text is a sentence, release() also marks the part as no longer inside; otherwise only
        // the light goes out and the part stays in for relighting.
        if (p.Equip == Equip_Kind::Light && p.on && p.Part.first.size() == 1) {
            Item& q = *p.Part.first.begin()->first;
            if (q.sentence()) {
                p.release();
                line += " No " + q.name() + " left in " + p.name() + ".";
            } else {
                p.unequip(false);
                line += " You put out the " + p.name() + " to save the " + q.name() + ".";
            }
        }
    }
}
