// Skarnwick 2, "Stonevein": its map. The twelve areas with their fast-travel
// nodes and the sixty rooms with their exits, entry conditions and texts, one
// row per record in id order; and the game's Content, which hands the engine
// the area words and the build steps. Nothing here knows about the screen.
#include "Hooks.h"
#include "Names.h"

using namespace names;

// Fills the shared area and room tables with the map of Stonevein and bundles the build steps with
// the game's rules in one constant. The two builders here run only through the pointers in
// content, and each assigns whole records by id, so running them again puts back the starting map,
// including an exit that play has changed. Rooms and areas refer to each other by id alone, so
// neither builder needs the other to have run first. Rules.cpp tests several of these rooms and
// directions by id, so a change to the map may need a matching change there.
void build_items();            // Items.cpp
// The extern is needed here and at the definition: a const at namespace scope is otherwise private
// to its own file, and the reference in content would not link.
extern const Rules game_rules; // Rules.cpp

// Each list of Names.h fills its table exactly.
static_assert(D + 1 == Exit_End && Volcano + 1 == Area_End && Tube + 1 == Room_End && Water + 1 == Item_End);

namespace {

// Pairs each area's word with one room of that same area. None of the chosen rooms asks for an
// item: Volcano uses Magma, one step south of Active with its demand for Boots, and Mine uses
// Haulage, one step south of Gas with its demand for Filter. Keep to this when moving a node, or
// fast travel would point at a room with an entry condition.
void build_areas()
{
    // A reference, so the list of words is not copied. It is indexed by area id, so it must
    // already hold a word for every area up to Volcano, in id order, before this function runs.
    const auto& word = act[Fast].Word;
    // On foot the archive can be entered only by the east exit of Mosaic, which is absent from the
    // starting map. This node therefore names a room that cannot be walked to at first.
    area[Archive] = Area(word[Archive], Texts);
    area[Barracks] = Area(word[Barracks], Quarters);
    area[Core] = Area(word[Core], Dome);
    area[Dam] = Area(word[Dam], Stream);
    area[Lab] = Area(word[Lab], Design);
    area[Mess] = Area(word[Mess], Chiller);
    area[Mine] = Area(word[Mine], Haulage);
    area[Quarry] = Area(word[Quarry], Site);
    // Debris rather than Maze, though both belong to Ruins: Maze lies on the near side of the
    // catacombs, and its south exit is refused to walkers.
    area[Ruins] = Area(word[Ruins], Debris);
    area[Sanctum] = Area(word[Sanctum], Foyer);
    area[Start] = Area(word[Start], Crawl);
    area[Volcano] = Area(word[Volcano], Magma);
}

// Each row: name, description, area, exits, arrival text, kind, refusal text and
// the item needed to enter. Mosaic is the one Dynamic room: its east exit opens
// when the wall illusion is dispelled. Maze keeps its south exit, though walking
// it is always refused.
void build_rooms()
{
    // Exits hold room ids, so a row may name a room whose own row comes later. Each exit has its
    // opposite in the target's row (N from Armoury to Rubbish, S from Rubbish to Armoury), with
    // two exceptions: Maze south to Debris and Writing west to Mosaic. Descriptions spell out
    // directions in prose, so moving an exit means editing both rows and both texts. They also
    // start in lower case with a preposition, ready to follow a lead-in. Item_End lies one past
    // the last item, so it can stand for no item needed.
    room[Armoury] = Room("Armoury",
        "in a small armoury where racks of dented helmets, split shields and rusted blades sit in poor condition. The only way out is a doorway to the north.",
        Barracks, {{N, Rubbish}}, "", Normal, "", Item_End);
    // Each walk from Crawl into the depths passes Pillars, Post and Passage, because no other row
    // joins Start, Quarry or Barracks to the remaining areas. Removing the east exit here would
    // cut the map in two.
    room[Post] = Room("Post",
        "at an unattended sentry post with an empty stool and a cold brazier. The guard barracks lie to the south, the complex continues east, and the great pillars of the entrance stand to the north.",
        Barracks, {{N, Pillars}, {S, Quarters}, {E, Passage}}, "", Normal, "", Item_End);
    room[Quarters] = Room("Quarters",
        "in the untidy main guard quarters, where bedrolls, bones and dirty clothing are strewn everywhere. Doorways lead north and east, and a narrow passage runs south-west.",
        Barracks, {{N, Post}, {E, Rubbish}, {SW, Torture}}, "", Normal, "", Item_End);
    room[Rubbish] = Room("Rubbish",
        "in a filthy room heaped with rubbish, its pitted white walls streaked with grime. The stench follows you to the exits south and west.",
        Barracks, {{S, Armoury}, {W, Quarters}}, "", Normal, "", Item_End);
    room[Torture] = Room("Torture",
        "in a small torture chamber with a rusty rack and a bloodstained floor. Iron hooks hang from the ceiling and the only exit is north-east.",
        Barracks, {{NE, Quarters}}, "", Normal, "", Item_End);
    // The south-east exit is the portal. arrival_rule in Rules.cpp runs after the move and looks
    // at the new room with the direction walked, so it expects Teleport with SE, or Anteroom with
    // NW on the way back. If this exit is turned, that test must turn with it, or the portal note
    // is lost.
    room[Anteroom] = Room("Anteroom",
        "in a lavishly furnished anteroom with a polished marble floor, velvet couches and gilded mirrors. An archway leads north and a recess opens to the south-east.",
        Core, {{N, Mosaic}, {SE, Teleport}}, "", Normal, "", Item_End);
    room[Bridge] = Room("Bridge",
        "on a stone bridge carried by arches over a chasm too deep to see the bottom. A mining area lies to the north and the dome is back to the south.",
        Core, {{N, Entry}, {S, Dome}}, "", Normal, "", Item_End);
    room[Corridor] = Room("Corridor",
        "in a torch-lit corridor of smooth stone. Its east end opens into an eatery that smells of stale food, and the dome lies back to the north-west.",
        Core, {{E, Hall}, {NW, Dome}}, "", Normal, "", Item_End);
    // The hub of the map. North leads by Bridge to the mine, south-east by Corridor to the mess,
    // north-east to the volcano, south-west to the dam and the maze, and south by Mosaic to the
    // laboratory and the sanctum. No row offers a way round, so dropping one of these exits cuts
    // off everything behind it for a walker.
    room[Dome] = Room("Dome",
        "inside an enormous domed junction of precision-cut stone that links several places. Ways lead north, south, west, north-east and south-east, and a cavernous area opens to the south-west.",
        Core, {{N, Bridge}, {S, Mosaic}, {W, Passage}, {NE, Tube}, {SE, Corridor}, {SW, Cavern}},
        "", Normal, "", Item_End);
    // There is no E entry at the start. When Wall is joined, after_join stores Writing in exit[E]
    // of the room the player is in, so that has to happen here for the new exit to land in this
    // row. The way back, W from Writing, is in the table from the beginning.
    room[Mosaic] = Room("Mosaic",
        "in a beautiful hall filled with mosaics. The polished multi-coloured tiles form a range of exotic patterns. A golden plaque above the western exit reads: laboratory.",
        Core, {{N, Dome}, {S, Anteroom}, {W, Design}}, "", Dynamic, "", Item_End);
    room[Passage] = Room("Passage",
        "in the main passage leading further underground, its walls scarred by countless tools. It opens into a vast dome to the east and climbs back west towards the sentry post.",
        Core, {{E, Dome}, {W, Post}}, "", Normal, "", Item_End);
    // The arrival text does not depend on an entry condition: this row has one although the room
    // is Normal and asks for no item.
    room[Base] = Room("Base",
        "at the foot of a small stone and concrete dam, where water seeps through the cracks. Metal rungs set into the wall lead back up.",
        Dam, {{U, Lake}}, "The rungs are slippery from the dripping water.", Normal, "", Item_End);
    room[Cave] = Room("Cave",
        "in a damp cave where a rivulet of the stream ends among pale fungi and drifting mist. The water trickles in from the south-east, and a dark opening lies to the west.",
        Dam, {{W, Den}, {SE, Stream}}, "", Normal, "", Item_End);
    // Cavern, Spring and Stream form a ring: N to Spring, SW to Stream and E brings the player
    // back here. Closing one of the three links still leaves each room reachable from the others.
    room[Cavern] = Room("Cavern",
        "in a limestone cavern of stalactites lit faintly by glow-worms. Lost tunnels lie to the south, a spring gurgles to the north, the stream runs west and the dome is north-east.",
        Dam, {{N, Spring}, {S, Maze}, {W, Stream}, {NE, Dome}}, "", Normal, "", Item_End);
    room[Den] = Room("Den",
        "in the scorpion's den, littered with cracked bones and the husks of its many victims. The only way out is back east to the cave.",
        Dam, {{E, Cave}}, "", Normal, "", Item_End);
    room[Fossils] = Room("Fossils",
        "in a prehistoric section where fossils jut from the rock beside amber specimens and faded cave paintings. The spring lies back to the south-west.",
        Dam, {{SW, Spring}}, "", Normal, "", Item_End);
    // after_join puts Cog in this room and advances Water when Box completes its combination. The
    // room therefore has to stay reachable, or Cog would be out of a walker's reach.
    room[Lake] = Room("Lake",
        "on top of the dam that holds back a wide underground lake of black water. Rungs lead down the face of the dam, and a path follows the shore north-east.",
        Dam, {{NE, Stream}, {D, Base}}, "", Normal, "", Item_End);
    room[Spring] = Room("Spring",
        "by an ancient aquifer spring bubbling from cracks in the rock. Its stream flows south-west, the cavern lies south and a low route heads north-east.",
        Dam, {{S, Cavern}, {NE, Fossils}, {SW, Stream}}, "", Normal, "", Item_End);
    room[Stream] = Room("Stream",
        "by a cold subterranean stream rushing over smooth stones. The spring lies north-east and the lake south-west, a branch of the stream runs north-west, and the cavern is east.",
        Dam, {{E, Cavern}, {NE, Spring}, {NW, Cave}, {SW, Lake}}, "", Normal, "", Item_End);
    room[Design] = Room("Design",
        "at an alchemist's design station of pinned charts and a stained workbench. Devices are kept to the north, mixing is done south, reagents are stored west and the mosaic hall is east.",
        Lab, {{N, Devices}, {S, Mixing}, {E, Mosaic}, {W, Reagents}}, "", Normal, "", Item_End);
    room[Devices] = Room("Devices",
        "amongst alchemical contraptions of dials, gauges and coiled copper piping that hum and tick. The design station is back to the south.",
        Lab, {{S, Design}}, "", Normal, "", Item_End);
    room[Mixing] = Room("Mixing",
        "in the concoction area, crowded with bubbling vessels and winding glass tubes. Coloured vapours drift north towards the design station.",
        Lab, {{N, Design}}, "", Normal, "", Item_End);
    room[Reagents] = Room("Reagents",
        "in a chemical store room lined with flasks, stoppered bottles and vats of pungent liquids. The way out is to the east.",
        Lab, {{E, Design}}, "", Normal, "", Item_End);
    room[Chiller] = Room("Chiller",
        "in the chilled corner of the mess, where a bitter cold rises from under the floor. The kitchen lies back to the north-west and a way leads down through the floor.",
        Mess, {{NW, Kitchen}, {D, Secret}}, "", Normal, "", Item_End);
    room[Grotto] = Room("Grotto",
        "in an icy grotto hung with glittering icicles, your breath misting in the frozen air. The only exit is to the north-east.",
        Mess, {{NE, Secret}}, "", Normal, "", Item_End);
    room[Hall] = Room("Hall",
        "in a mess hall of dirty tables and overturned benches sticky with spilt ale. The kitchen is to the east and a corridor leads west.",
        Mess, {{E, Kitchen}, {W, Corridor}}, "", Normal, "", Item_End);
    room[Kitchen] = Room("Kitchen",
        "in a kitchen with a clay oven, a blackened hearth and a spit beneath a brick chimney. A store lies north, the hall west, and a cold draught blows from the south-east.",
        Mess, {{N, Store}, {W, Hall}, {SE, Chiller}}, "", Normal, "", Item_End);
    room[Secret] = Room("Secret",
        "in a secret room built of rough mortared stones. Cold air flows in from the south-west, and the way back leads up to the chiller.",
        Mess, {{SW, Grotto}, {U, Chiller}}, "", Normal, "", Item_End);
    room[Store] = Room("Store",
        "in a walk-in food store stacked with sacks of grain, salted meats and wheels of mouldy cheese. The kitchen is back to the south.",
        Mess, {{S, Kitchen}}, "", Normal, "", Item_End);
    room[Cavein] = Room("Cavein",
        "in mining quarters half blocked by a recent collapse of rock and splintered beams. Dust still hangs in the air, and the only way is back down to the tracks.",
        Mine, {{D, Rails}}, "", Normal, "", Item_End);
    room[Entry] = Room("Entry",
        "at the entrance to a deep mine, framed by heavy timber props. Going north leads further inside, while the bridge lies back to the south.",
        Mine, {{N, Haulage}, {S, Bridge}}, "", Normal, "", Item_End);
    // Entry hangs on Filter: the first text belongs to arriving, the later one to being refused
    // without it. The room also matters to before_use_two, where using Box together with another
    // item here kills the player.
    room[Gas] = Room("Gas",
        "in an abandoned section of the mine where pink and blue poisonous gas seeps from the cracked walls. The haulage area is back to the south.",
        Mine, {{S, Haulage}}, "The filter lets you breath safely.", Harsh,
        "That section of the mine is filled with poisonous gas.", Filter);
    // With Rails and Ore this makes a second ring: NW to Rails, S to Ore, NE back here. The exits
    // to Gas and Walkway are dead-end branches, so the rooms beyond them have no other way in.
    room[Haulage] = Room("Haulage",
        "in the main haulage area beneath a creaking rope pulley system. A pit lies east, a smell of rotten eggs drifts from the north, the exit is south, and tunnels run north-west and south-west.",
        Mine, {{N, Gas}, {S, Entry}, {E, Walkway}, {NW, Rails}, {SW, Ore}}, "", Normal, "", Item_End);
    room[Ore] = Room("Ore",
        "in the ore preparation area, where rusting machines feed a long conveyor. Tracks lead north and the haulage area is to the north-east.",
        Mine, {{N, Rails}, {NE, Haulage}}, "", Normal, "", Item_End);
    room[Rails] = Room("Rails",
        "by mine-cart tracks that end at a collapse, which has left a high ledge at the bottom of the tracks. The ledge leads up, the ore area is south and the haulage area south-east.",
        Mine, {{S, Ore}, {SE, Haulage}, {U, Cavein}}, "", Normal, "", Item_End);
    // Harsh and tied to Lamp, but with both texts empty: unlike Gas and Active, this row supplies
    // no wording of its own for arriving or for being refused.
    room[Shaft] = Room("Shaft",
        "at the bottom of a very deep excavation shaft cut into glittering veins of metals, gems and coal. The ladders lead back up to the walkway.",
        Mine, {{U, Walkway}}, "", Harsh, "", Lamp);
    room[Supply] = Room("Supply",
        "in a supply room deep in the mine, with empty crates and coils of frayed rope. The walkway is to the south-west.",
        Mine, {{SW, Walkway}}, "", Normal, "", Item_End);
    room[Walkway] = Room("Walkway",
        "on a wooden walkway above the digging pit, its planks groaning underfoot. Ladders lead down into the dark shaft, a supply room lies north-east and the haulage area is west.",
        Mine, {{W, Haulage}, {NE, Supply}, {D, Shaft}}, "", Normal, "", Item_End);
    // The only room of its area, so the node of Start can be no other room. Its row stands between
    // those of the mine and the quarry because rows follow room ids, not area ids.
    room[Crawl] = Room("Crawl",
        "at a dead-end of an unfinished tunnel with a low ceiling. A crawl leads east. This area is relatively hidden so it's safe to store relics here.",
        Start, {{E, Pillars}}, "", Normal, "", Item_End);
    room[Dig] = Room("Dig",
        "at the quarry face, where the ground is littered with sharp rock waste and broken picks. The main site lies back to the north-west.",
        Quarry, {{NW, Site}}, "", Normal, "", Item_End);
    room[Enclosure] = Room("Enclosure",
        "in a fenced equipment enclosure of rusty wire, with broken barrows and discarded tools. The gate opens back to the south-west.",
        Quarry, {{SW, Site}}, "", Normal, "", Item_End);
    room[Office] = Room("Office",
        "in the foreman's rickety shack, its desk buried under curled plans and tally sheets. The door opens back out to the east.",
        Quarry, {{E, Site}}, "", Normal, "", Item_End);
    // South to Post is a plain exit, and nothing in this row makes it depend on the doors in the
    // text. Their state belongs to the item Doors, which after_join advances when Lever is
    // completed.
    room[Pillars] = Room("Pillars",
        "at the main entrance to the underground, where immense pillars carry the roof. Stairs begin here and lead up, a low crawl runs west and the way south lies past the doors.",
        Quarry, {{S, Post}, {W, Crawl}, {U, Stairs}}, "", Normal, "", Item_End);
    room[Site] = Room("Site",
        "in an underground quarry lit by daylight through holes above. A spiral staircase leads down, a shack stands to the west, an enclosure lies north-east and the dig is south-east.",
        Quarry, {{W, Office}, {NE, Enclosure}, {SE, Dig}, {D, Stairs}}, "", Normal, "", Item_End);
    // A room of its own between two levels, so going from Pillars to Site takes two steps up: U to
    // here, then U again.
    room[Stairs] = Room("Stairs",
        "on wide stairs spiralling around a massive stone column. The steps lead up towards the quarry and down to the main entrance.",
        Quarry, {{U, Site}, {D, Pillars}}, "", Normal, "", Item_End);
    // The exits of Debris, Lair and Temple lead only to one another. None goes back to Maze, so in
    // this table the ruins have no way out on foot.
    room[Debris] = Room("Debris",
        "amongst the lost ruins of an ancient civilisation, toppled columns half buried in debris. A temple stands to the south-east and tunnelling leads west.",
        Ruins, {{W, Lair}, {SE, Temple}}, "", Normal, "", Item_End);
    room[Lair] = Room("Lair",
        "in a hollow lair with a soft sandy floor and a musty reptilian smell. The east exit leads back to the ruins.",
        Ruins, {{E, Debris}}, "", Normal, "", Item_End);
    // South names Debris, but move_refused stops that direction while the player is here. Using
    // Compass gets past it without the exit: before_use_one removes Compass, sets the player's
    // room to Debris and calls arrive itself. If the ruins were entered through another room, both
    // the exit and that rule would have to change.
    room[Maze] = Room("Maze",
        "at the entrance to a maze of catacombs whose passages twist away south into the dark. Skulls line the niches, and the cavern is back to the north.",
        Ruins, {{N, Cavern}, {S, Debris}}, "", Normal, "", Item_End);
    // pray compares the player's room with this id to choose its encouraging reply; in every other
    // room the reply is that nothing happens.
    room[Temple] = Room("Temple",
        "in a temple of ancient priests, bathed in a cool blue glow from unseen sources. Worn altars face the ruins, which lie back to the north-west.",
        Ruins, {{NW, Debris}}, "", Normal, "", Item_End);
    room[Foyer] = Room("Foyer",
        "in a small foyer warmed by a fireplace of conjured purple flames. A trove lies to the south, the teleport chamber north-east and a strange shimmer north-west.",
        Sanctum, {{S, Trove}, {NE, Teleport}, {NW, Rift}}, "", Normal, "", Item_End);
    room[Rift] = Room("Rift",
        "near a shifting energy rift that crackles above a focusing pedestal. The foyer is back to the south-east.",
        Sanctum, {{SE, Foyer}}, "", Normal, "", Item_End);
    // The far end of the portal. Walking NW from here arrives in Anteroom with direction NW, the
    // second pair that arrival_rule looks for; SW to Foyer adds no note.
    room[Teleport] = Room("Teleport",
        "in the teleport destination of the sorcerous sanctum, a circle of runes glowing on the floor. The way out is north-west and a foyer lies to the south-west.",
        Sanctum, {{NW, Anteroom}, {SW, Foyer}}, "", Normal, "", Item_End);
    room[Trove] = Room("Trove",
        "in a trove of rare treasures, where jewelled caskets and strange artefacts glint on every shelf. The foyer is back to the north.",
        Sanctum, {{N, Foyer}}, "", Normal, "", Item_End);
    room[Hidden] = Room("Hidden",
        "in a square room cut from the bare rock, where items were hidden from prying eyes. A ladder leads back up.",
        Archive, {{U, Texts}}, "", Normal, "", Item_End);
    room[Texts] = Room("Texts",
        "amongst the archive's research texts, lit by a floating orb that drifts between the shelves. The writing chamber is south-west and a way leads down beneath the floor.",
        Archive, {{SW, Writing}, {D, Hidden}}, "", Normal, "", Item_End);
    // West works from the start although Mosaic has no matching east exit yet, so a player who
    // reaches the archive by other means than the wall can still walk out.
    room[Writing] = Room("Writing",
        "in the archive's scribing and translation chamber, with inkwells and half-finished manuscripts on the desks. The mosaic hall lies west and the texts are north-east.",
        Archive, {{W, Mosaic}, {NE, Texts}}, "", Normal, "", Item_End);
    // Harsh like Gas, with Boots as the item and a text for each outcome. Magma, the only
    // neighbour, has no condition, so the demand falls exactly on the step north.
    room[Active] = Room("Active",
        "high above an active volcano, on a crust of cooling rock over rivers of fire. The heat is almost unbearable and the only way back is south.",
        Volcano, {{S, Magma}}, "The boots let you safely walk through the magma.", Harsh,
        "Your feet would be quickly vaporised by the extreme heat.", Boots);
    room[Cone] = Room("Cone",
        "inside an empty volcanic cone open to the distant sky. A red glow comes from the north-east and a lava tube leads south.",
        Volcano, {{S, Tube}, {NE, Magma}}, "", Normal, "", Item_End);
    room[Magma] = Room("Magma",
        "by a volcanic dike where a shallow stream of magma flows to the north. The cone lies back to the south-west.",
        Volcano, {{N, Active}, {SW, Cone}}, "", Normal, "", Item_End);
    room[Tube] = Room("Tube",
        "in an extinct lava tube floored with ash and soot. It rises north to a volcanic cone and slopes south-west to the dome.",
        Volcano, {{N, Cone}, {SW, Dome}}, "", Normal, "", Item_End);
}

} // namespace

// The words stand in the same order as the rows of build_areas, from archive to volcano, and that
// order matters because an area looks its word up by id: core is third in both. A new area needs a
// word at the matching place here as well as a row there. The builders are passed as function
// pointers, so nothing is built while this constant is set up.
const Content content = {
    "archive barracks core dam lab mess mine quarry ruins sanctum start volcano",
    build_areas,
    build_rooms,
    build_items,
    names::Box, // lights every light source
    game_rules,
};
