// A copy of every table the world build fills, taken once and laid back over
// the running game before each input: the same world a build would make, at a
// small part of the cost of building and validating it again. The records
// point at one another only inside the global tables, and the copy goes back
// into those very tables, so every such pointer stays right.
#pragma once

#include <array>
#include <cstdint>

#include "Defs.h"

struct Tables {
    std::array<Act, Act_End> acts;
    std::array<Area, Area_End> areas;
    std::array<Room, Room_End> rooms;
    std::array<Item, Item_End> items;
    Player person;
    uint32_t count = 0;

    // The tables as they stand now.
    static Tables taken();
    // Makes the running game this copy again. Play changes only what a save
    // holds and the player's record, so only those are copied back; that the
    // rest is still as built is checked here too, on every lay in the replay
    // programs and on every 256th in the libFuzzer programs.
    void lay() const;

    bool operator==(const Tables&) const = default;
};
