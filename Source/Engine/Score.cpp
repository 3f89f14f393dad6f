// The relic count, "help" and "score", and the winning check.
#include "Defs.h"

Player::Relics Player::relic_counts() const
{
    // One pass for both counts: the status panel shows them on every screen.
    // Only a special item can be a relic, and most items are not special.
    const uint32_t home = area[Start].Node;
    Relics n;
    for (const auto& i : item)
        if (i.Special && i.type() == Gold) {
            ++n.total;
            n.home += i.loc == home;
        }
    return n;
}

uint32_t Player::relics(bool everywhere) const
{
    const Relics n = relic_counts();
    return everywhere ? n.total : n.home;
}

void Player::info()
{
    if (verb.second == 0) {
        // The help screen itself is the front end's, shown before this reply.
        line = "Continue your quest.";
        return;
    }
    const auto [home, total] = relic_counts();
    if (total == 0) {
        line = "This game doesn't have relics.";
    } else if (total == home) {
        over = Over::Won;
        line = " You've solved the secrets of the " + Title.subtitle +
               " and found the relics.\n\n Other games in the Skarnwick series are available for your enjoyment.";
    } else {
        const uint32_t n = total - home;
        line = "Drop " + std::to_string(n) + " more relic" + (n > 1 ? "s" : "") + " at the start.";
    }
}
