// Praying, using one item, or two together. The game's hooks get the first
// word; only when they stay silent do the generic rules apply.
#include "Defs.h"

#include <utility>

#include "Check.h"
#include "Hooks.h"

// The Pray act: the game's own rule, if it has one.
void Player::pray()
{
    if (current_content().rules.pray)
        current_content().rules.pray();
    else
        line = "Nothing happens.";
}

// Tries the item's rules from most to least specific. A text put in line is provisional: it stands
// if its condition returns, otherwise the next rule overwrites it.
void Player::apply()
{
    Item* p1 = noun[0];
    Item* p2 = noun[1];
    ENSURE(p1 && !p2);
    line.clear();
    if (current_content().rules.before_use_one)
        current_content().rules.before_use_one();
    if (!line.empty())
        return;

    Item& p = *p1;
    if (p.Two.Solo && p.Two.Ptr && p.Two.Ptr->present()) {
        p.join();
        return;
    }
    line = p.Use.second;
    // The Use text is final unless Use.first is set and the item is ready; then the later rules
    // decide.
    if (!line.empty() && !(p.Use.first && !p.unready()))
        return;
    line = p.Exit.second;
    if (!line.empty() && p.Desc.second == 0 && p.type() != Red)
        return;
    if (p.Equip != Equip_Kind::Plain) {
        if (p.on)
            p.unequip(true);
        else if (p.Lighter)
            line = "You need to light the " + p.name() + " with something.";
        else
            p.equip();
        return;
    }
    line = p.Hid.second;
    if (line.empty()) {
        line = "The " + p.name() + " can't be used alone. Try a combo with another item.";
        return;
    }
    // Only an item with a Hid text gets this far, and that text is already in line when remove()
    // runs.
    p.remove();
}

// Each rule is asked from the first noun's side only, so a second attempt with the nouns swapped
// makes the typed order irrelevant.
void Player::combine()
{
    Item* p1 = noun[0];
    Item* p2 = noun[1];
    ENSURE(p1 && p2);
    line.clear();
    if (current_content().rules.before_use_two)
        current_content().rules.before_use_two();
    if (!line.empty())
        return;

    for (int attempt = 0; attempt < 2; ++attempt) {
        Item& s = *noun[0];
        Item* r = noun[1];
        if (s.Two.Ptr == r) {
            s.join();
            return;
        }
        if (s.Lighter == r) {
            s.equip();
            return;
        }
        if (s.fits()) {
            s.put_in();
            return;
        }
        // Two swaps restore the typed order, so the failure reply names the items as the player
        // gave them. A match on the second attempt leaves them swapped.
        std::swap(noun[0], noun[1]);
    }
    line = "The " + noun[0]->name() + " and " + noun[1]->name() + " can't be used together.";
}

bool Player::named(uint32_t a, uint32_t b) const
{
    auto is_named = [this](uint32_t i) {
        for (const Item* n : noun)
            if (n == &item[i])
                return true;
        return false;
    };
    // A b of Item_End or more means no second item is required; an a out of range answers false.
    return a < Item_End && is_named(a) && (b >= Item_End || is_named(b));
}

bool Player::named_any(const std::vector<uint32_t>& Find) const
{
    ENSURE(Find.size());
    bool any = false;
    // No early exit on a match, so every index in the list is still range-checked.
    for (auto i : Find) {
        ENSURE(i < Item_End);
        if (named(i))
            any = true;
    }
    return any;
}

// Prefers the first noun unless it is a sentence item, which take() refuses; the second is then
// returned unchecked.
Item* Player::held() const
{
    Item* p1 = noun[0];
    Item* p2 = noun[1];
    ENSURE(p2);
    return p1->sentence() ? p2 : p1;
}
