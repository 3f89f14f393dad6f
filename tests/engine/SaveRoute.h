// A winning route through Skarnwick 1, commands only, for the save tests: they
// save and resume along it and must still reach the win. The replies of the
// route belong to the game's own route tests.
#pragma once

#include <string>
#include <vector>

inline const std::vector<std::string> game1_route = {
    // the garden: crowbar, grate, clippers
    "get crowbar", "n", "w", "w", "use crowbar grate", "d", "get clippers", "u", "e",
    // the forest: thorns, lantern, plank
    "s", "s", "s", "sw", "use clippers thorns", "w", "get lantern", "s", "get plank", "n", "e", "ne",
    // the hills' net for the harpy; the nest gives the tinder box
    "ne", "e", "get net", "w", "sw", "se", "u", "use net harpy", "use nest", "get tinderbox", "d", "nw",
    // oil into the lantern, lit at the inn for the basement's bottle
    "n", "n", "n", "w", "use lantern oil", "e", "s", "s", "s", "s", "sw", "n",
    "use lantern tinderbox", "w", "get bottle", "e",
    // oil again, the mud, the string and the cupboard's sling
    "garden", "w", "use lantern oil", "e", "forest", "w", "n", "use plank mud", "sw", "get string", "u",
    "use lantern cupboard", "get sling",
    // the cyclops, the salt and the seed
    "d", "ne", "s", "e", "e", "se", "use sling cyclops", "n", "get salt", "u", "get seed", "d", "s",
    // water, seed and vines up the volcano to the bracelet
    "hills", "se", "use bottle water", "nw", "farm", "ne", "use seed dirt", "use bottle dirt", "u", "w",
    "get bracelet", "e", "d", "sw",
    // the cave's beads and the church's sphere
    "forest", "e", "s", "s", "use bracelet", "w", "get beads", "e", "hamlet", "e", "use beads", "n",
    "get sphere", "s", "w", "start", "drop bracelet",
    // the shadow, the key and the rope
    "hamlet", "nw", "s", "ne", "use sphere", "e", "get key", "w", "u", "get rope", "d", "e",
    "start", "drop sphere",
    // the well's fungi, the slug's sprig, the meadow's orchid, the altar's sickle
    "n", "nw", "use rope well", "d", "get fungi", "u", "s", "forest", "nw", "use salt slug", "get sprig",
    "se", "peaks", "se", "get orchid", "nw", "hills", "ne", "n", "use fungi altar", "use orchid altar",
    "use sprig altar", "use altar", "get sickle",
    // the werewolf, the gate, the tomb and the skull
    "s", "sw", "forest", "s", "s", "use sickle werewolf", "s", "get brick", "forest", "e", "ne",
    "use key gate", "n", "nw", "get hammer", "se", "use brick tomb", "e", "get skull", "w",
    // the bones' powder, home with two relics
    "tower", "use skull bones", "n", "get powder", "s", "start", "drop sickle", "drop skull",
    // the cannon, the spikes and the page
    "fort", "nw", "use powder cannon", "use string cannon", "use tinderbox cannon", "se", "sw",
    "get spikes", "ne", "inn", "u", "get page", "d",
    // the rock's shard, the flame and the jade scabbard
    "peaks", "sw", "use spikes rock", "u", "get shard", "d", "ne", "fort", "s", "use shard stand",
    "use page", "e", "get jade", "w", "n", "start", "drop jade",
    "score",
};
