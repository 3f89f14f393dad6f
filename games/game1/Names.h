// Skarnwick 1's names for its directions, areas, rooms and items: each list in
// id order, each name written once, and every other file of the game refers to
// them by these names. They live in the namespace names, so that the shared
// sources and the tests, which see GameConfig.h, see none of them; Rooms.cpp
// checks that each list fills its table exactly.
#pragma once

#include <cstdint>

namespace names {

// Directions in the order of the Go act's words.
enum : uint32_t { N, S, E, W, NE, NW, SE, SW, U, D };

// Areas in the order of the Fast act's words.
enum : uint32_t { Cemetery, Farm, Forest, Fort, Garden, Hamlet, Hills, Inn, Peaks, Start, Tower };

// Rooms by area, alphabetical within each; the start room lies among the garden
// rooms, and the tower comes before the hamlet.
enum : uint32_t {
    Crypt, Epitaph, Fence, Graves,                                                // cemetery
    Barn, Crater, Field, Loft, Paddock, Road, Volcano,                            // farm
    Branches, Bridge, Centre, Crossroads, Grove, Hut, Oak, Path, Yard,            // forest
    Armoury, Battlements, Chamber, Hall, Highway, Portcullis, Vault, Workshop,    // fort
    Archway, Bottom, Cottage, Gravel, Plants, Shaft, Shed, Storage,               // garden; Shed is the start
    Outcrop, Pool, Ravine, Track, Valley,                                         // hills
    Basement, Country, Floor, Roof,                                               // inn
    Canyon, Cave, Glacier, Meadow, Top, Trail,                                    // peaks
    Ground, Secret, Study, Turret,                                                // tower
    Attic, Barrier, Church, House, Outside,                                       // hamlet
};

// Items by their capitalised word: the relics, the other portable items, then
// the fixtures and creatures, each group alphabetical.
enum : uint32_t {
    Bracelet, Jade, Sickle, Skull, Sphere,
    Beads, Bottle, Box, Brick, Clippers, Crowbar, Fungi, Hammer, Key, Lantern, Net, Orchid, Page, Plank,
    Powder, Rope, Salt, Seed, Shard, Sling, Spikes, Sprig, String, Water,
    Altar, Bones, Cannon, Cupboard, Cyclops, Dirt, Flame, Gate, Grate, Harpy, Mud, Nest, Oil, Rock, Safe,
    Shadow, Slug, Stand, Thorns, Tomb, Well, Werewolf,
};

} // namespace names
