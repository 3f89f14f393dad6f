// Skarnwick 2's names for its directions, areas, rooms and items: each list in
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
enum : uint32_t { Archive, Barracks, Core, Dam, Lab, Mess, Mine, Quarry, Ruins, Sanctum, Start, Volcano };

// Rooms by area, alphabetical within each; the start room lies between the mine
// and the quarry, and the archive comes after the sanctum.
enum : uint32_t {
    Armoury, Post, Quarters, Rubbish, Torture,                                    // barracks
    Anteroom, Bridge, Corridor, Dome, Mosaic, Passage,                            // core
    Base, Cave, Cavern, Den, Fossils, Lake, Spring, Stream,                       // dam
    Design, Devices, Mixing, Reagents,                                            // lab
    Chiller, Grotto, Hall, Kitchen, Secret, Store,                                // mess
    Cavein, Entry, Gas, Haulage, Ore, Rails, Shaft, Supply, Walkway,              // mine
    Crawl,                                                                        // start
    Dig, Enclosure, Office, Pillars, Site, Stairs,                                // quarry
    Debris, Lair, Maze, Temple,                                                   // ruins
    Foyer, Rift, Teleport, Trove,                                                 // sanctum
    Hidden, Texts, Writing,                                                       // archive
    Active, Cone, Magma, Tube,                                                    // volcano
};

// Items by their capitalised word: the relics, the other items with a short
// name, then the fixtures and creatures, each group alphabetical. The beaker,
// a fixture until its potion is made, stands among the short names.
enum : uint32_t {
    Amber, Bag, Boots, Eye, Staff,
    Acid, Beaker, Bow, Box, Candle, Coal, Cog, Compass, Dust, Essence, Filter, Flute, Grease, Knife,
    Lamp, Lever, Mirror, Notes, Prism, Scroll, Shackle, Shovel, Stick,
    Basilisk, Cart, Claw, Crane, Crusher, Crystal, Doors, Furnace, Gates, Ice, Imp, Locker, Orc, Portal,
    Rocks, Scorpion, Slab, Statues, Trapdoor, Troll, Wall, Water,
};

} // namespace names
