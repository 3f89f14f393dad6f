// Every change an item goes through during play: leaving the world, letting go
// of its contents and hidden item, moving to its next state or name, switching
// on and off, taking parts, and its combination with a partner.
#include "Defs.h"

#include "Check.h"
#include "Hooks.h"

namespace {

const char* state_word(const Item& i) { return i.Equip == Equip_Kind::Light ? "lit" : "worn"; }
const char* off_word(const Item& i) { return i.Equip == Equip_Kind::Light ? "put out" : "unequip"; }

// The named item that is not this one, for fits() and put_in().
Item* other(const Item& self)
{
    Item* p1 = player.noun[0];
    Item* p2 = player.noun[1];
    return p1 == &self ? p2 : p1;
}

} // namespace

bool Item::remove()
{
    // An item that is already out of the world has nothing left to give up. Culling
    // and the arrival rules remove the same items again on every arrival; skipping
    // them keeps a hidden item from being revealed a second time.
    if (loc == Room_End)
        return true;
    if (loc == Carried) {
        ENSURE(player.load > 0);
        --player.load;
    }
    release();
    loc = Room_End;
    return true;
}

void Item::release()
{
    if (Equip == Equip_Kind::Light)
        unequip(false);
    for (auto& part : Part.first)
        part.second = false;
    if (Hid.first) {
        ENSURE(Hid.first->loc == Room_End);
        Hid.first->loc = loc;
    }
}

void Item::advance(bool name)
{
    if (name) {
        ENSURE(Word.second + 1 < Word.first.size());
        ++Word.second;
        return;
    }
    bool released = false;
    if (Desc.second + 1 < Desc.first.size()) {
        ++Desc.second;
    } else if (Two.Keep || type() == Gold) {
        release();
        released = true;
    } else {
        remove();
        released = true;
    }
    // Having let go once already, an item that also turned nameless has nothing
    // more to reveal.
    if (!released && nameless())
        release();
}

void Item::equip()
{
    if (Equip == Equip_Kind::Plain)
        return;
    if (on) {
        player.line = name(true) + " already " + state_word(*this) + ".";
        return;
    }
    bool allowed;
    if (Equip == Equip_Kind::Light) {
        player.line = Use.second;
        allowed = Use.second.empty() || parts_in();
    } else {
        allowed = loc == Carried || take();
    }
    if (allowed) {
        on = 1;
        player.line = EquipMsg;
    }
}

void Item::unequip(bool report)
{
    if (Equip == Equip_Kind::Plain)
        return;
    if (here().Type == Harsh) {
        if (report)
            player.line = string("You can't ") + off_word(*this) + " items at this location.";
        return;
    }
    on = 0;
    if (report)
        player.line = name(true) + " no longer " + state_word(*this) + ".";
}

bool Item::parts_in() const
{
    if (Part.first.empty())
        return false;
    for (const auto& part : Part.first)
        if (!part.second)
            return false;
    return true;
}

bool Item::unready() const
{
    return Use.first && !parts_in() && Desc.second == 0;
}

bool Item::fits() const
{
    Item* o = other(*this);
    return o && Part.first.count(o);
}

void Item::put_in()
{
    if (!fits())
        return;
    Item* o = other(*this);
    if (!o->sentence())
        o->remove();
    Part.first[o] = true;
    if (parts_in()) {
        player.line = Part.second;
        if (current_content().rules.advances_when_complete && current_content().rules.advances_when_complete(*this))
            advance();
    }
    if (player.line.empty())
        player.line = "You put the " + o->name() + " into the " + name() + ".";
}

void Item::join()
{
    Item* partner = Two.Ptr;
    if (!partner)
        return;
    if (Two.Hint) {
        player.line = Two.Msg;
    } else if (unready()) {
        player.line = Use.second;
    } else if (partner->unready()) {
        player.line = partner->Use.second;
    } else {
        advance();
        partner->advance();
        if (current_content().rules.after_join)
            current_content().rules.after_join(index());
        player.line = Two.Msg;
    }
}
