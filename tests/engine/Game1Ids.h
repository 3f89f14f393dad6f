// Item and room numbers of Skarnwick 1 used as fixtures by the engine tests.
#pragma once

#include <cstdint>

#include "TestSupport.h"

namespace g1 {

// The values index the item array directly, so they must follow the order of the game's items. The
// enum shares its name with the global struct, which is why code using this namespace writes
// ::Item.
enum Item : uint32_t {
    Bracelet = 0, Jade = 1, Sickle = 2, Skull = 3, Sphere = 4, Beads = 5, Bottle = 6, Tinderbox = 7,
    Brick = 8, Clippers = 9, Crowbar = 10, Fungi = 11, Hammer = 12, Key = 13, Lantern = 14, Net = 15,
    Orchid = 16, Page = 17, Plank = 18, Powder = 19, Rope = 20, Salt = 21, Seed = 22, Shard = 23,
    Sling = 24, Spikes = 25, Sprig = 26, String = 27, Water = 28, Altar = 29, Bones = 30, Cannon = 31,
    Cupboard = 32, Cyclops = 33, Dirt = 34, Flame = 35, Gate = 36, Grate = 37, Harpy = 38, Mud = 39,
    Nest = 40, Oil = 41, Rock = 42, Safe = 43, Shadow = 44, Slug = 45, Stand = 46, Thorns = 47,
    Tomb = 48, Well = 49, Werewolf = 50,
};

// Room numbers as player.loc and an item's loc hold them. The list has gaps (no 1 or 5, for
// instance) and is not in numeric order, so a new entry needs its number written out.
enum Room : uint32_t {
    Crypt = 0, Fence = 2, Graves = 3, Barn = 4, Field = 6, Loft = 7, Paddock = 8, Road = 9,
    Branches = 11, Centre = 13, Battlements = 21, Crossroads = 14, Grove = 15, Hut = 16, Path = 18, Hall = 23,
    Chamber = 22, Portcullis = 25, Bottom = 29, Cottage = 30, Gravel = 31, Plants = 32, Shaft = 33, Shed = 34,
    Storage = 35, Pool = 37, Ravine = 38, Basement = 41, Country = 42, Floor = 43, Roof = 44, Canyon = 45, Cave = 46,
    Glacier = 47, Meadow = 48, Top = 49, Ground = 51, Study = 53, Barrier = 56, Church = 57,
    Outside = 59,
};

// The lantern carried, with its oil in, lit.
inline void lit_lantern()
{
    // Call this after new_world(), since it edits the world in place. The oil counts as put in
    // through its flag in the lantern's part map, keyed by the item's address.
    carry({Lantern});
    ::item[Lantern].Part.first[&::item[Oil]] = true;
    ::item[Lantern].on = 1;
}

} // namespace g1
