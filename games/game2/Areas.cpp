// Skarnwick 2's map: the twelve areas with their fast-travel nodes and the
// sixty rooms with their exits, entry conditions and arrival texts, one row per
// room in id order. Also the module's Content, which hands the engine this
// game's area words and build steps. Nothing here knows about the screen.
#include "Hooks.h"

// Fills the engine's area and room tables from literal rows and gathers the build functions, with
// the area words, into one Content object. Rooms, areas and items refer to each other by bare
// number: a room row names its area, the rooms its exits lead to and, in a few cases, an item
// needed there, while an area row names the room where fast travel lands. A number and the table
// row it points at therefore have to change together. Obstacles standing in a room are not written
// here; the item table blocks those exits from build_items.
void build_items(); // Items.cpp

namespace {

// Directions in the order of the Go act's words.
enum : uint32_t { N, S, E, W, NE, NW, SE, SW, U, D };

// Pairs the word at each index with a landing room, so the area number, its place in the word list
// and the third argument of the room rows have to agree. For example, word 4 is "lab", area[4]
// lands in room 19 (Design), and rooms 19 to 22 carry area 4.
void build_areas()
{
    // The act table must hold its words before this runs, and at least twelve of them, because the
    // rows below index up to word[11] without checking the length. The reference avoids copying
    // the list.
    const auto& word = act[Fast].Word;
    // The archive's lowest room is 53 (Hidden), but the node is 54 (Texts), since Hidden lies
    // below the down exit that the Slab item blocks.
    area[0] = Area(word[0], 54);
    area[1] = Area(word[1], 2);
    area[2] = Area(word[2], 8);
    area[3] = Area(word[3], 18);
    area[4] = Area(word[4], 19);
    // On foot the mess is entered through room 25 (Hall), whose east exit the Imp item blocks;
    // this node, the Chiller, lies beyond that exit.
    area[5] = Area(word[5], 23);
    area[6] = Area(word[6], 32);
    area[7] = Area(word[7], 43);
    area[8] = Area(word[8], 45);
    // Room 49 (Foyer) is on the far side of the Portal item, which blocks the one walking route
    // into the sanctum.
    area[9] = Area(word[9], 49);
    // Area 10 follows the alphabetical word order, whereas its single room is number 38, between
    // the mine and the quarry, so the room numbers in this column do not rise steadily.
    area[10] = Area(word[10], 38);
    area[11] = Area(word[11], 58);
}

// Mosaic is the one Dynamic room: its east exit opens when the wall illusion is
// dispelled. Maze keeps its south exit, though walking it is always refused.
void build_rooms()
{
    // The columns are the room's name, its text, the area number, the exits as direction and
    // destination pairs, an extra text, the kind of room, a refusal text and the item the room
    // depends on. Item_End is one past the last item id and so means no item. The main text starts
    // in lower case in the middle of a sentence, and a new row should keep to that form.
    room[0] = Room("Armoury",
        "in a small armoury where racks of dented helmets, split shields and rusted blades sit in poor condition. The only way out is a doorway to the north.",
        1, {{N, 3}}, "", Normal, "", Item_End);
    // North is open from this side: the Doors item stands in room 42 and blocks only that room's
    // south exit. A block belongs to the room where the item stands, not to the connection between
    // two rooms.
    room[1] = Room("Post",
        "at an unattended sentry post with an empty stool and a cold brazier. The guard barracks lie to the south, the complex continues east, and the great pillars of the entrance stand to the north.",
        1, {{N, 42}, {S, 2}, {E, 10}}, "", Normal, "", Item_End);
    // The Orc item blocks the south-west exit, and behind it room 4 holds the Shackle that opens
    // the trapdoor in room 23.
    room[2] = Room("Quarters",
        "in the untidy main guard quarters, where bedrolls, bones and dirty clothing are strewn everywhere. Doorways lead north and east, and a narrow passage runs south-west.",
        1, {{N, 1}, {E, 3}, {SW, 4}}, "", Normal, "", Item_End);
    room[3] = Room("Rubbish",
        "in a filthy room heaped with rubbish, its pitted white walls streaked with grime. The stench follows you to the exits south and west.",
        1, {{S, 0}, {W, 2}}, "", Normal, "", Item_End);
    room[4] = Room("Torture",
        "in a small torture chamber with a rusty rack and a bloodstained floor. Iron hooks hang from the ceiling and the only exit is north-east.",
        1, {{NE, 2}}, "", Normal, "", Item_End);
    // The south-east exit is listed from the beginning, but the Portal item blocks it until the
    // staff changes the portal. No other room outside the sanctum has an exit into it.
    room[5] = Room("Anteroom",
        "in a lavishly furnished anteroom with a polished marble floor, velvet couches and gilded mirrors. An archway leads north and a recess opens to the south-east.",
        2, {{N, 9}, {SE, 51}}, "", Normal, "", Item_End);
    // The Troll item blocks north, the only exit that leads into the mine from another area.
    room[6] = Room("Bridge",
        "on a stone bridge carried by arches over a chasm too deep to see the bottom. A mining area lies to the north and the dome is back to the south.",
        2, {{N, 30}, {S, 8}}, "", Normal, "", Item_End);
    room[7] = Room("Corridor",
        "in a torch-lit corridor of smooth stone. Its east end opens into an eatery that smells of stale food, and the dome lies back to the north-west.",
        2, {{E, 25}, {NW, 8}}, "", Normal, "", Item_End);
    // With six exits this is the best connected room, joining the core to the dam and the volcano.
    // The Crystal item blocks south, and on foot the mosaic hall, lab, archive and sanctum all lie
    // behind that exit.
    room[8] = Room("Dome",
        "inside an enormous domed junction of precision-cut stone that links several places. Ways lead north, south, west, north-east and south-east, and a cavernous area opens to the south-west.",
        2, {{N, 6}, {S, 9}, {W, 10}, {NE, 59}, {SE, 7}, {SW, 13}}, "", Normal, "", Item_End);
    // East is left out of this row although room 55 lists {W, 9} as its way here. Adding {E, 55}
    // would open the archive from the start, because the Wall item describes the illusion but sets
    // no blocked exit to hold the player back.
    room[9] = Room("Mosaic",
        "in a beautiful hall filled with mosaics. The polished multi-coloured tiles form a range of exotic patterns. A golden plaque above the western exit reads: laboratory.",
        2, {{N, 8}, {S, 5}, {W, 19}}, "", Dynamic, "", Item_End);
    room[10] = Room("Passage",
        "in the main passage leading further underground, its walls scarred by countless tools. It opens into a vast dome to the east and climbs back west towards the sentry post.",
        2, {{E, 8}, {W, 1}}, "", Normal, "", Item_End);
    // The extra text stands here without any condition: the room is Normal and names no item.
    // Filling that column does not by itself make a room depend on something.
    room[11] = Room("Base",
        "at the foot of a small stone and concrete dam, where water seeps through the cracks. Metal rungs set into the wall lead back up.",
        3, {{U, 16}}, "The rungs are slippery from the dripping water.", Normal, "", Item_End);
    // The Scorpion item blocks west, so the Mirror in room 14 is out of reach on foot until the
    // creature is dealt with.
    room[12] = Room("Cave",
        "in a damp cave where a rivulet of the stream ends among pale fungi and drifting mist. The water trickles in from the south-east, and a dark opening lies to the west.",
        3, {{W, 14}, {SE, 18}}, "", Normal, "", Item_End);
    room[13] = Room("Cavern",
        "in a limestone cavern of stalactites lit faintly by glow-worms. Lost tunnels lie to the south, a spring gurgles to the north, the stream runs west and the dome is north-east.",
        3, {{N, 17}, {S, 47}, {W, 18}, {NE, 8}}, "", Normal, "", Item_End);
    room[14] = Room("Den",
        "in the scorpion's den, littered with cracked bones and the husks of its many victims. The only way out is back east to the cave.",
        3, {{E, 12}}, "", Normal, "", Item_End);
    room[15] = Room("Fossils",
        "in a prehistoric section where fossils jut from the rock beside amber specimens and faded cave paintings. The spring lies back to the south-west.",
        3, {{SW, 17}}, "", Normal, "", Item_End);
    room[16] = Room("Lake",
        "on top of the dam that holds back a wide underground lake of black water. Rungs lead down the face of the dam, and a path follows the shore north-east.",
        3, {{NE, 18}, {D, 11}}, "", Normal, "", Item_End);
    // The Water item blocks north-east until the flood drains, which keeps the Flute in room 15
    // behind it. South and south-west are not affected.
    room[17] = Room("Spring",
        "by an ancient aquifer spring bubbling from cracks in the rock. Its stream flows south-west, the cavern lies south and a low route heads north-east.",
        3, {{S, 13}, {NE, 15}, {SW, 18}}, "", Normal, "", Item_End);
    room[18] = Room("Stream",
        "by a cold subterranean stream rushing over smooth stones. The spring lies north-east and the lake south-west, a branch of the stream runs north-west, and the cavern is east.",
        3, {{E, 13}, {NE, 17}, {NW, 12}, {SW, 16}}, "", Normal, "", Item_End);
    room[19] = Room("Design",
        "at an alchemist's design station of pinned charts and a stained workbench. Devices are kept to the north, mixing is done south, reagents are stored west and the mosaic hall is east.",
        4, {{N, 20}, {S, 21}, {E, 9}, {W, 22}}, "", Normal, "", Item_End);
    room[20] = Room("Devices",
        "amongst alchemical contraptions of dials, gauges and coiled copper piping that hum and tick. The design station is back to the south.",
        4, {{S, 19}}, "", Normal, "", Item_End);
    room[21] = Room("Mixing",
        "in the concoction area, crowded with bubbling vessels and winding glass tubes. Coloured vapours drift north towards the design station.",
        4, {{N, 19}}, "", Normal, "", Item_End);
    room[22] = Room("Reagents",
        "in a chemical store room lined with flasks, stoppered bottles and vats of pungent liquids. The way out is to the east.",
        4, {{E, 19}}, "", Normal, "", Item_End);
    // The Trapdoor item blocks the way down; rooms 27 and 24 can be walked to only through it.
    room[23] = Room("Chiller",
        "in the chilled corner of the mess, where a bitter cold rises from under the floor. The kitchen lies back to the north-west and a way leads down through the floor.",
        5, {{NW, 26}, {D, 27}}, "", Normal, "", Item_End);
    room[24] = Room("Grotto",
        "in an icy grotto hung with glittering icicles, your breath misting in the frozen air. The only exit is to the north-east.",
        5, {{NE, 27}}, "", Normal, "", Item_End);
    // The Imp item blocks east. The corridor to the west remains open, so the player can still
    // retreat.
    room[25] = Room("Hall",
        "in a mess hall of dirty tables and overturned benches sticky with spilt ale. The kitchen is to the east and a corridor leads west.",
        5, {{E, 26}, {W, 7}}, "", Normal, "", Item_End);
    room[26] = Room("Kitchen",
        "in a kitchen with a clay oven, a blackened hearth and a spit beneath a brick chimney. A store lies north, the hall west, and a cold draught blows from the south-east.",
        5, {{N, 28}, {W, 25}, {SE, 23}}, "", Normal, "", Item_End);
    room[27] = Room("Secret",
        "in a secret room built of rough mortared stones. Cold air flows in from the south-west, and the way back leads up to the chiller.",
        5, {{SW, 24}, {U, 23}}, "", Normal, "", Item_End);
    room[28] = Room("Store",
        "in a walk-in food store stacked with sacks of grain, salted meats and wheels of mouldy cheese. The kitchen is back to the south.",
        5, {{S, 26}}, "", Normal, "", Item_End);
    room[29] = Room("Cavein",
        "in mining quarters half blocked by a recent collapse of rock and splintered beams. Dust still hangs in the air, and the only way is back down to the tracks.",
        6, {{D, 34}}, "", Normal, "", Item_End);
    room[30] = Room("Entry",
        "at the entrance to a deep mine, framed by heavy timber props. Going north leads further inside, while the bridge lies back to the south.",
        6, {{N, 32}, {S, 6}}, "", Normal, "", Item_End);
    // A Harsh room carries its condition itself, so the exit north from room 32 needs no blocking
    // item. The number 15 is Filter in the item order of Names.h: the first text goes with having
    // it, the second with lacking it. Inserting an item ahead of Filter shifts its id, and this
    // literal has to follow.
    room[31] = Room("Gas",
        "in an abandoned section of the mine where pink and blue poisonous gas seeps from the cracked walls. The haulage area is back to the south.",
        6, {{S, 32}}, "The filter lets you breath safely.", Harsh, "That section of the mine is filled with poisonous gas.", 15);
    room[32] = Room("Haulage",
        "in the main haulage area beneath a creaking rope pulley system. A pit lies east, a smell of rotten eggs drifts from the north, the exit is south, and tunnels run north-west and south-west.",
        6, {{N, 31}, {S, 30}, {E, 37}, {NW, 34}, {SW, 33}}, "", Normal, "", Item_End);
    room[33] = Room("Ore",
        "in the ore preparation area, where rusting machines feed a long conveyor. Tracks lead north and the haulage area is to the north-east.",
        6, {{N, 34}, {NE, 32}}, "", Normal, "", Item_End);
    // Only the way up depends on the Cart item. Clearing the Rocks with the shovel lets the cart
    // roll against the ledge, which makes room 29 and the Notes there reachable.
    room[34] = Room("Rails",
        "by mine-cart tracks that end at a collapse, which has left a high ledge at the bottom of the tracks. The ledge leads up, the ore area is south and the haulage area south-east.",
        6, {{S, 33}, {SE, 32}, {U, 29}}, "", Normal, "", Item_End);
    // Harsh as well, with item 19 (Lamp) as its condition, but both texts are left empty, so this
    // row supplies no wording of its own for either case.
    room[35] = Room("Shaft",
        "at the bottom of a very deep excavation shaft cut into glittering veins of metals, gems and coal. The ladders lead back up to the walkway.",
        6, {{U, 37}}, "", Harsh, "", 19);
    room[36] = Room("Supply",
        "in a supply room deep in the mine, with empty crates and coils of frayed rope. The walkway is to the south-west.",
        6, {{SW, 37}}, "", Normal, "", Item_End);
    room[37] = Room("Walkway",
        "on a wooden walkway above the digging pit, its planks groaning underfoot. Ladders lead down into the dark shaft, a supply room lies north-east and the haulage area is west.",
        6, {{W, 32}, {NE, 36}, {D, 35}}, "", Normal, "", Item_End);
    // The only room of area 10. It interrupts the run of area numbers, with 6 in the rows before
    // it and 7 in those after, so an area cannot be worked out from a room's position relative to
    // its neighbours.
    room[38] = Room("Crawl",
        "at a dead-end of an unfinished tunnel with a low ceiling. A crawl leads east. This area is relatively hidden so it's safe to store relics here.",
        10, {{E, 42}}, "", Normal, "", Item_End);
    room[39] = Room("Dig",
        "at the quarry face, where the ground is littered with sharp rock waste and broken picks. The main site lies back to the north-west.",
        7, {{NW, 43}}, "", Normal, "", Item_End);
    room[40] = Room("Enclosure",
        "in a fenced equipment enclosure of rusty wire, with broken barrows and discarded tools. The gate opens back to the south-west.",
        7, {{SW, 43}}, "", Normal, "", Item_End);
    room[41] = Room("Office",
        "in the foreman's rickety shack, its desk buried under curled plans and tally sheets. The door opens back out to the east.",
        7, {{E, 43}}, "", Normal, "", Item_End);
    // The Doors item blocks south at first, so from the start room the player can walk only up the
    // stairs to the quarry. The lever used on the crane there sends down the boulder that buckles
    // the doors.
    room[42] = Room("Pillars",
        "at the main entrance to the underground, where immense pillars carry the roof. Stairs begin here and lead up, a low crawl runs west and the way south lies past the doors.",
        7, {{S, 1}, {W, 38}, {U, 44}}, "", Normal, "", Item_End);
    room[43] = Room("Site",
        "in an underground quarry lit by daylight through holes above. A spiral staircase leads down, a shack stands to the west, an enclosure lies north-east and the dig is south-east.",
        7, {{W, 41}, {NE, 40}, {SE, 39}, {D, 44}}, "", Normal, "", Item_End);
    room[44] = Room("Stairs",
        "on wide stairs spiralling around a massive stone column. The steps lead up towards the quarry and down to the main entrance.",
        7, {{U, 43}, {D, 42}}, "", Normal, "", Item_End);
    room[45] = Room("Debris",
        "amongst the lost ruins of an ancient civilisation, toppled columns half buried in debris. A temple stands to the south-east and tunnelling leads west.",
        8, {{W, 46}, {SE, 48}}, "", Normal, "", Item_End);
    room[46] = Room("Lair",
        "in a hollow lair with a soft sandy floor and a musty reptilian smell. The east exit leads back to the ruins.",
        8, {{E, 45}}, "", Normal, "", Item_End);
    // South names room 45, yet room 45 has no exit back to this one. This and the west exit of
    // room 55 are the two exits in the table without a matching return, so a check that every exit
    // has its reverse must allow for both.
    room[47] = Room("Maze",
        "at the entrance to a maze of catacombs whose passages twist away south into the dark. Skulls line the niches, and the cavern is back to the north.",
        8, {{N, 13}, {S, 45}}, "", Normal, "", Item_End);
    room[48] = Room("Temple",
        "in a temple of ancient priests, bathed in a cool blue glow from unseen sources. Worn altars face the ruins, which lie back to the north-west.",
        8, {{NW, 45}}, "", Normal, "", Item_End);
    room[49] = Room("Foyer",
        "in a small foyer warmed by a fireplace of conjured purple flames. A trove lies to the south, the teleport chamber north-east and a strange shimmer north-west.",
        9, {{S, 52}, {NE, 51}, {NW, 50}}, "", Normal, "", Item_End);
    room[50] = Room("Rift",
        "near a shifting energy rift that crackles above a focusing pedestal. The foyer is back to the south-east.",
        9, {{SE, 49}}, "", Normal, "", Item_End);
    room[51] = Room("Teleport",
        "in the teleport destination of the sorcerous sanctum, a circle of runes glowing on the floor. The way out is north-west and a foyer lies to the south-west.",
        9, {{NW, 5}, {SW, 49}}, "", Normal, "", Item_End);
    room[52] = Room("Trove",
        "in a trove of rare treasures, where jewelled caskets and strange artefacts glint on every shelf. The foyer is back to the north.",
        9, {{N, 49}}, "", Normal, "", Item_End);
    room[53] = Room("Hidden",
        "in a square room cut from the bare rock, where items were hidden from prying eyes. A ladder leads back up.",
        0, {{U, 54}}, "", Normal, "", Item_End);
    // The Slab item blocks the way down to room 53, where the Prism is kept, until the levitation
    // dust is used on it.
    room[54] = Room("Texts",
        "amongst the archive's research texts, lit by a floating orb that drifts between the shelves. The writing chamber is south-west and a way leads down beneath the floor.",
        0, {{SW, 55}, {D, 53}}, "", Normal, "", Item_End);
    room[55] = Room("Writing",
        "in the archive's scribing and translation chamber, with inkwells and half-finished manuscripts on the desks. The mosaic hall lies west and the texts are north-east.",
        0, {{W, 9}, {NE, 54}}, "", Normal, "", Item_End);
    // Item 2 is Boots, so this row works like room 31 with a different item. The boots start in no
    // room and come from the Statues item, which the basilisk guards, so the Essence kept here
    // depends on that whole chain.
    room[56] = Room("Active",
        "high above an active volcano, on a crust of cooling rock over rivers of fire. The heat is almost unbearable and the only way back is south.",
        11, {{S, 58}}, "The boots let you safely walk through the magma.", Harsh, "Your feet would be quickly vaporised by the extreme heat.", 2);
    room[57] = Room("Cone",
        "inside an empty volcanic cone open to the distant sky. A red glow comes from the north-east and a lava tube leads south.",
        11, {{S, 59}, {NE, 58}}, "", Normal, "", Item_End);
    room[58] = Room("Magma",
        "by a volcanic dike where a shallow stream of magma flows to the north. The cone lies back to the south-west.",
        11, {{N, 56}, {SW, 57}}, "", Normal, "", Item_End);
    // This is number 59, the last row. Room_End comes from the game's Rooms setting and must stay
    // one higher than the last id, because the item table also uses Room_End as the place of items
    // that are in no room yet.
    room[59] = Room("Tube",
        "in an extinct lava tube floored with ash and soot. It rises north to a volcanic cone and slopes south-west to the dome.",
        11, {{N, 57}, {SW, 8}}, "", Normal, "", Item_End);
}

} // namespace

// The initialisers are matched by position: the area words first, then the builders for areas,
// rooms and items. The twelve words are separated by single spaces and must keep the order of the
// area enum in Names.h, since build_areas numbers areas by word position; swapping two words would
// give each the other's landing room. The builders for areas and rooms are in the unnamed
// namespace, so other sources reach them only through this object.
const Content content = {"archive barracks core dam lab mess mine quarry ruins sanctum start volcano",
                         build_areas, build_rooms, build_items};
