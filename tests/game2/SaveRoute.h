// A winning route through Skarnwick 2, commands only, for the save tests: they
// save and resume along it and must still reach the win. The replies of the
// route belong to the game's own route tests.
#pragma once

#include <string>
#include <vector>

inline const std::vector<std::string> game2_route = {
    // the quarry's lever and crane buckle the doors
    "e", "u", "u", "ne", "get lever", "sw", "use lever crane", "d", "d",
    // the barracks' bow for the imp; the mess's knife and grease
    "s", "s", "e", "s", "get bow", "n", "w", "n", "e", "e", "se", "e", "use bow imp", "e", "get knife",
    "n", "get grease", "s", "se",
    // the orc's match box, the torture room's shackle, the trapdoor's acid
    "barracks", "use knife orc", "use orc", "get matches", "sw", "get shackle", "ne",
    "mess", "use shackle trapdoor", "d", "get acid", "u",
    // the troll, the mine's shovel and cart, the notes for the locker's dynamite
    "core", "n", "use acid troll", "n", "n", "e", "ne", "get shovel", "sw", "w", "nw", "use shovel rocks",
    "u", "get notes", "d", "se", "quarry", "w", "use notes", "get dynamite", "e",
    // the gates blown, the cog at the lake, the flute beyond the flood
    "core", "sw", "w", "sw", "d", "use dynamite gates", "use matches gates", "u", "get cog", "ne", "ne",
    "ne", "get flute", "sw", "sw",
    // the crystal, the lab's filter, the crusher's coal made a diamond
    "core", "use flute", "s", "w", "w", "get filter", "e", "mine", "sw", "use cog crusher",
    "use grease crusher", "use crusher", "get coal", "ne", "lab", "n", "use coal furnace", "get diamond", "s",
    // the gas's compass through the maze to the eye
    "mine", "use filter", "n", "get compass", "s", "core", "sw", "s", "use compass", "se", "get eye", "nw",
    // the wall, the archive's scroll and candle, the scorpion's mirror, the basilisk's boots
    "core", "s", "use eye wall", "e", "get scroll", "ne", "get candle", "sw", "w", "n",
    "dam", "nw", "use scroll", "w", "get mirror", "e", "se",
    "ruins", "w", "use mirror basilisk", "use statues", "get boots", "e",
    // the lamp lit for the shaft's bag, the essence, the potion and the staff
    "core", "ne", "n", "get lamp", "ne", "use candle lamp", "mine", "e", "use lamp matches", "d", "get bag",
    "u", "w", "volcano", "use boots", "n", "use bag essence", "s", "lab", "s", "use bag beaker",
    "get potion", "n", "mess", "d", "sw", "use potion", "get staff", "ne", "u", "use staff diamond",
    // the portal, the dust for the slab, the prism for the claw's amber, home
    "core", "s", "s", "use staff portal", "se", "sw", "nw", "get dust", "se", "archive", "use dust slab",
    "d", "get prism", "u", "sanctum", "s", "use prism claw", "get amber", "n", "start", "drop",
    "score",
};
