// Skarnwick 1, "Duskmere": its map. The eleven areas with their fast-travel
// nodes and the sixty rooms with their exits, entry conditions and texts, one
// row per record in id order; and the game's Content, which hands the engine
// the area words and the build steps. Nothing here knows about the screen.
#include "Hooks.h"
#include "Names.h"

using namespace names;

// Declared here because the definition sits in another file; content stores only the function's
// address, so nothing of Items.cpp runs until the engine calls that step. The signature has to
// stay void with no parameters, as a different parameter list would name another function and fail
// at link time.
void build_items();            // Items.cpp
// A const object at namespace scope is private to its file by default, so both this declaration
// and the definition in Rules.cpp carry extern. Without it there, the linker would find no
// game_rules for the content table below.
extern const Rules game_rules; // Rules.cpp

// Each list of Names.h fills its table exactly.
static_assert(D + 1 == Exit_End && Tower + 1 == Area_End && Outside + 1 == Room_End && Werewolf + 1 == Item_End);

namespace {

// Pairs each word of the Fast act with the room where that journey ends. The area ids double as
// indexes into the word list, so the list must already be filled when this runs: "garden" is the
// fifth word, index 4, which is Garden, and it leads to Plants. Each node belongs to the area it
// serves, and none of them is a Harsh room, so no fast-travel target carries an entry condition of
// its own.
void build_areas()
{
    // A reference, so the act's word list is read in place and not copied. Its order has to match
    // the area enum, since each row below picks its word by area id.
    const auto& word = act[Fast].Word;
    // The node is Graves, not the Fence by the entrance, so a fast journey ends in the very room
    // where the tomb can be opened.
    area[Cemetery] = Area(word[Cemetery], Graves);
    area[Farm] = Area(word[Farm], Paddock);
    area[Forest] = Area(word[Forest], Centre);
    area[Fort] = Area(word[Fort], Hall);
    area[Garden] = Area(word[Garden], Plants);
    // Hamlet comes before Tower among the areas, but its rooms come after the tower's. That is
    // harmless because each row names both ids; nothing here works out a room's area from its
    // position.
    area[Hamlet] = Area(word[Hamlet], Outside);
    area[Hills] = Area(word[Hills], Ravine);
    area[Inn] = Area(word[Inn], Floor);
    area[Peaks] = Area(word[Peaks], Canyon);
    // Start is an area of a single room. Shed's id lies among the garden rooms, yet its own row
    // names Start as its area, and the two places must agree.
    area[Start] = Area(word[Start], Shed);
    // The tower's node is the Study, one room further in than Ground, where the walk from the
    // peaks arrives.
    area[Tower] = Area(word[Tower], Study);
}

// Each row: name, description, area, exits, arrival text, kind, refusal text and
// the item needed to enter. Graves is the one Dynamic room: the tomb opens its
// east exit to the Crypt during play, so its description names only the exits
// it starts with.
void build_rooms()
{
    // Exits are written once from each side, and nothing here derives one from the other: moving a
    // passage means editing both rows. This row holds the one exit without a partner at the start,
    // since W leads to Graves while Graves has no E until the tomb opens. Every other exit in the
    // table has its opposite in the row of the room it leads to, as with Epitaph's SE and Graves'
    // NW.
    room[Crypt] = Room("Crypt",
        "inside a hidden underground crypt, where rows of candles gutter in the stale air. Pale moonlight seeps through the fog drifting in at the entrance to the west.",
        Cemetery, {{W, Graves}}, "", Normal, "", Item_End);
    // Item_End is one past Werewolf, so it is no item's id and marks a room that needs nothing to
    // enter. It goes with an empty refusal text throughout the table; only the three Harsh rooms,
    // Basement, Cave and Church, name a real item.
    room[Epitaph] = Room("Epitaph",
        "at an unfinished epitaph in a forgotten corner of the cemetery, its few carved words worn past reading. Half-dug graves gape nearby, and the gravestones lie back to the south-east.",
        Cemetery, {{SE, Graves}}, "", Normal, "", Item_End);
    room[Fence] = Room("Fence",
        "at the entrance of a lonely cemetery, closed off by a tall fence of spiked iron. The graves lie beyond it to the north, and a rough track winds south-west towards the distant forest.",
        Cemetery, {{N, Graves}, {SW, Crossroads}}, "", Normal, "", Item_End);
    // E has to stay unused in this row, because after_join() writes the Crypt into that slot when
    // the Brick combination completes. It writes to the exits of here(), not of Graves by name, so
    // the result is right only if the combination is completed in this room.
    room[Graves] = Room("Graves",
        "in the heart of the cemetery, among crooked gravestones and gnarled trees beneath a full moon. Wolves howl and owls hoot in the dark. The fence lies south and a quiet corner north-west.",
        Cemetery, {{S, Fence}, {NW, Epitaph}}, "", Dynamic, "", Item_End);
    room[Barn] = Room("Barn",
        "inside a sturdy brick barn stacked with bales of straw that smell of old summers. A ladder leads up to a loft, and the wide doors open north-east onto the paddock.",
        Farm, {{NE, Paddock}, {U, Loft}}, "", Normal, "", Item_End);
    room[Crater] = Room("Crater",
        "at the bottom of an extinct crater, ringed by warm crimson walls and scattered blackened rocks. The only way out is the climb east back to the rim.",
        Farm, {{E, Volcano}}, "", Normal, "", Item_End);
    // U and D join this room to the Volcano although the text speaks of a hole in its side, so the
    // way back from the rim is D and not a compass direction.
    room[Field] = Room("Field",
        "in a tended ploughed field beside an extinct volcano, with a dark hole high up in its side. The paddock lies back to the south-west.",
        Farm, {{SW, Paddock}, {U, Volcano}}, "", Normal, "", Item_End);
    // The arrival rule compares the Cupboard's place with Loft before it clears away the lantern
    // and oil. If the cupboard started in some other room, that half of the test would hold from
    // the outset.
    room[Loft] = Room("Loft",
        "in the barn's hay loft, where loose hay covers the creaking boards and dust hangs in the air. A ladder leads down to the barn below.",
        Farm, {{D, Barn}}, "", Normal, "", Item_End);
    room[Paddock] = Room("Paddock",
        "in a damp green paddock where the grass squelches underfoot. A barn stands to the south-west, a road runs south, and a field rises north-east towards the distant volcano.",
        Farm, {{S, Road}, {SW, Barn}, {NE, Field}}, "", Normal, "", Item_End);
    room[Road] = Room("Road",
        "on a pot-holed farm road lined with broken fencing. The farm lies close to the north, and far to the east the road disappears into a forest.",
        Farm, {{N, Paddock}, {E, Centre}}, "", Normal, "", Item_End);
    room[Volcano] = Room("Volcano",
        "on the rim of the inactive crater, lit by daylight pouring through a hole in its side. The crater floor lies to the west, and the hole leads back down to the field.",
        Farm, {{W, Crater}, {D, Field}}, "", Normal, "", Item_End);
    room[Branches] = Room("Branches",
        "in the crown of an old oak tree, where there is just room to stand among the thick branches. The trunk leads back down to the forest floor.",
        Forest, {{D, Oak}}, "", Normal, "", Item_End);
    room[Bridge] = Room("Bridge",
        "on a wooden bridge spanning a forest gully, with a brook babbling far below. The deeper forest lies to the south, and a garden can be glimpsed far to the north.",
        Forest, {{N, Archway}, {S, Centre}}, "", Normal, "", Item_End);
    // All eight compass directions are taken, leaving only U and D for another exit. Four of them
    // leave the forest: S to the fort's highway, W to the farm road, NE to the hills and, by way
    // of the Bridge, N towards the garden's Archway, while E stays in the forest as far as the
    // Crossroads.
    room[Centre] = Room("Centre",
        "in the damp centre of the forest, where sunlight pierces the canopy and birds sing. Paths lead north, east, north-west, south-east and south-west; a farm lies west, a fort south, the hills north-east.",
        Forest, {{N, Bridge}, {S, Highway}, {E, Crossroads}, {W, Road}, {NE, Valley}, {NW, Grove}, {SE, Oak}, {SW, Path}},
        "", Normal, "", Item_End);
    // Three of the four exits cross into other areas: S to the peaks, NE to the cemetery and SE to
    // the hamlet. For the cemetery and the hamlet this is the only link on foot.
    room[Crossroads] = Room("Crossroads",
        "at a crossroads by the edge of the forest; the latter is back to the west. In the far distance lie a cemetery (north-east), hamlet (south-east), and snow-capped mountain peaks (south).",
        Forest, {{S, Trail}, {W, Centre}, {NE, Fence}, {SE, Outside}}, "", Normal, "", Item_End);
    room[Grove] = Room("Grove",
        "in a hidden grove of rare plants and fallen rotten trunks, where an eerie silence hangs over everything. The only way out leads back south-east.",
        Forest, {{SE, Centre}}, "", Normal, "", Item_End);
    room[Hut] = Room("Hut",
        "inside a disused woodsman's hut strewn with broken furniture and cobwebs. A back door leads south to a yard, and the forest lies to the east.",
        Forest, {{S, Yard}, {E, Path}}, "", Normal, "", Item_End);
    room[Oak] = Room("Oak",
        "at the foot of a great oak whose low branches make a way up to something at the top. The centre of the forest lies back to the north-west.",
        Forest, {{NW, Centre}, {U, Branches}}, "", Normal, "", Item_End);
    // The only way to the Hut, and through it to the Yard; without the W exit both rooms would be
    // cut off on foot.
    room[Path] = Room("Path",
        "on a leafy forest path strewn with fallen twigs. An overgrown hut stands to the west, and the centre of the forest lies north-east.",
        Forest, {{W, Hut}, {NE, Centre}}, "", Normal, "", Item_End);
    room[Yard] = Room("Yard",
        "in the hut's yard, dotted with old tree stumps and scattered lumber chips from years of chopping. The hut stands back to the north.",
        Forest, {{N, Hut}}, "", Normal, "", Item_End);
    room[Armoury] = Room("Armoury",
        "in an armoury lined with empty equipment racks, long since stripped of every blade and shield. The hall lies back to the east.",
        Fort, {{E, Hall}}, "", Normal, "", Item_End);
    room[Battlements] = Room("Battlements",
        "on the battlements of the fort, with a sweeping view over the whole abandoned land. Worn stone steps lead back south-east to the hall.",
        Fort, {{SE, Hall}}, "", Normal, "", Item_End);
    room[Chamber] = Room("Chamber",
        "in a fortified inner chamber with thick stone walls and narrow slits for windows. The main hall lies to the north, and a heavy doorway leads east.",
        Fort, {{N, Hall}, {E, Vault}}, "", Normal, "", Item_End);
    room[Hall] = Room("Hall",
        "in the fort's entry hall, its roof partly collapsed and the fallen blocks overgrown with weeds. The exit is north; rooms lie south, west, south-west, and steps climb north-west.",
        Fort, {{N, Portcullis}, {S, Chamber}, {W, Armoury}, {NW, Battlements}, {SW, Workshop}}, "", Normal, "", Item_End);
    // Counted as part of the fort though it lies outside the walls. It closes a loop that has to
    // stay consistent on a map: from Centre go E to Crossroads, S to Trail, NW to here, and N back
    // to Centre.
    room[Highway] = Room("Highway",
        "on a weedy paved highway. A fort stands to the south and a forest lies far to the north; a track leads south-west to an inn, and a trail climbs south-east into the peaks.",
        Fort, {{N, Centre}, {S, Portcullis}, {SE, Trail}, {SW, Country}}, "", Normal, "", Item_End);
    // The portcullis is scenery only: it is jammed open, so the Hall beyond has no entry
    // condition.
    room[Portcullis] = Room("Portcullis",
        "at the entrance of a crumbling stone fort, its rusty portcullis jammed open to the south. The highway lies back to the north.",
        Fort, {{N, Highway}, {S, Hall}}, "", Normal, "", Item_End);
    room[Vault] = Room("Vault",
        "inside the fort's thick-walled metal vault, which no thief has ever broken into. The only way out is back west to the chamber.",
        Fort, {{W, Chamber}}, "", Normal, "", Item_End);
    room[Workshop] = Room("Workshop",
        "in the fort's workshop, deserted and looted long ago of anything useful. Empty benches line the walls, and the hall lies back to the north-east.",
        Fort, {{NE, Hall}}, "", Normal, "", Item_End);
    room[Archway] = Room("Archway",
        "at a mossy stone archway marking the entrance of a garden. The garden lies to the north, and the forest can be seen far to the south.",
        Garden, {{N, Plants}, {S, Bridge}}, "", Normal, "", Item_End);
    // An arrival text does not depend on an entry condition: this room and Top have one while
    // being Normal and needing no item.
    room[Bottom] = Room("Bottom",
        "at the bottom of a well among loose bricks, damp earth and tangled roots. Odd pale plants grow in the gloom, and the rope leads back up the shaft.",
        Garden, {{U, Shaft}}, "You reached the bottom safely.", Normal, "", Item_End);
    room[Cottage] = Room("Cottage",
        "inside the caretaker's log cottage, plainly furnished and smelling of pine. A hole in the floor leads down to an underground room, and the door opens east onto the garden.",
        Garden, {{E, Plants}, {D, Storage}}, "", Normal, "", Item_End);
    room[Gravel] = Room("Gravel",
        "on a gravel path at the side of the garden. A small tool shed stands to the south, and the garden lies to the west and north-west.",
        Garden, {{S, Shed}, {W, Plants}, {NW, Shaft}}, "", Normal, "", Item_End);
    room[Plants] = Room("Plants",
        "in a warm garden of flowers, shrubs and fruit trees, with a bench beside a lily pond. A cottage lies west, a well north, a gravel path east and an archway south.",
        Garden, {{N, Shaft}, {S, Archway}, {E, Gravel}, {W, Cottage}}, "", Normal, "", Item_End);
    // Shaft, Plants and Gravel form a triangle, so a change to one exit touches the geometry of
    // all three: from Plants go E to Gravel, NW to here, then S back to Plants.
    room[Shaft] = Room("Shaft",
        "at the top of a deep well shaft on the edge of the garden. The flower beds lie south, a gravel path south-east, and the shaft drops down into darkness.",
        Garden, {{S, Plants}, {SE, Gravel}, {D, Bottom}}, "", Normal, "", Item_End);
    // The area is Start, not Garden, so the single step N to Gravel already crosses an area
    // border. On foot the forest is five moves away: N, W, S, S and S, through Gravel, Plants,
    // Archway and Bridge to Centre.
    room[Shed] = Room("Shed",
        "inside a small tool shed made from corrugated tin. It has several spacious shelves and would make an excellent storage place for your relics.",
        Start, {{N, Gravel}}, "", Normal, "", Item_End);
    room[Storage] = Room("Storage",
        "in a small storage room for garden supplies, dug out beneath the cottage floor. Sacks and pots crowd the walls, and a hole leads back up to the cottage.",
        Garden, {{U, Cottage}}, "", Normal, "", Item_End);
    room[Outcrop] = Room("Outcrop",
        "on a misty rocky outcrop atop the tallest hill, ringed by stone cairns left from old rituals. A track winds back to the south.",
        Hills, {{S, Track}}, "", Normal, "", Item_End);
    room[Pool] = Room("Pool",
        "by a small rock pool in a cleft of the ravine, fed by slow drips from the rock above. The ravine opens out to the north-west.",
        Hills, {{NW, Ravine}}, "", Normal, "", Item_End);
    room[Ravine] = Room("Ravine",
        "in a narrow dry ravine between steep rocky walls. Dripping water echoes from the south-east, a track climbs north-east, and a valley opens to the west.",
        Hills, {{W, Valley}, {NE, Track}, {SE, Pool}}, "", Normal, "", Item_End);
    room[Track] = Room("Track",
        "on a hilly track winding among great boulders. A rocky outcrop rises close by to the north, and the ravine lies south-west.",
        Hills, {{N, Outcrop}, {SW, Ravine}}, "", Normal, "", Item_End);
    room[Valley] = Room("Valley",
        "in a fern-covered valley leading out of the forest, which lies back to the south-west. To the east the valley narrows into a ravine among the hills.",
        Hills, {{E, Ravine}, {SW, Centre}}, "", Normal, "", Item_End);
    // Needs the Lantern but, unlike the other two Harsh rooms, has neither an arrival nor a
    // refusal text of its own. Both clean-ups in Rules.cpp wait until the Bottle is no longer in
    // this room before they remove the lantern, because taking it earlier would shut the player
    // out while the bottle is still inside. Moving the bottle's starting place would therefore
    // break those checks.
    room[Basement] = Room("Basement",
        "in a dark and dusty basement, lined with empty bottle racks that only the lantern's light reveals. A passage leads back east to the ground floor.",
        Inn, {{E, Floor}}, "", Harsh, "", Lantern);
    room[Country] = Room("Country",
        "in lonely countryside outside an overgrown, abandoned inn, whose entry lies north. A highway runs north-east towards a distant fort.",
        Inn, {{N, Floor}, {NE, Highway}}, "", Normal, "", Item_End);
    // The W exit is listed like any other; the need for a light is written in the Basement's row,
    // since a condition belongs to the room being entered and not to the exit leading there.
    room[Floor] = Room("Floor",
        "on the inn's deserted ground floor among overturned tables. Stairs lead up to the roof space, a pitch-dark passage runs west to a basement, and the way out is south.",
        Inn, {{S, Country}, {W, Basement}, {U, Roof}}, "", Normal, "", Item_End);
    room[Roof] = Room("Roof",
        "in a gloomy storage space under the inn's roof rafters, where dust lies thick on every beam. Stairs lead down to the ground floor.",
        Inn, {{D, Floor}}, "", Normal, "", Item_End);
    room[Canyon] = Room("Canyon",
        "in a snowy mountain canyon. A meadow lies south-east, the mountains rise south-west, an icy cave opens to the west, and a trail leads north.",
        Peaks, {{N, Trail}, {W, Cave}, {SE, Meadow}, {SW, Glacier}}, "", Normal, "", Item_End);
    // The two texts are a pair: the first is for entering with the Bracelet, the second for being
    // turned back without it. Both speak of the cold, so a change of the needed item has to be
    // matched in the arrival text, which names the bracelet.
    room[Cave] = Room("Cave",
        "inside a sub-zero ice cave filled with frosty mist, where someone has frozen to death. The canyon lies back to the east.",
        Peaks, {{E, Canyon}}, "The bracelet protects you from the cold.", Harsh,
        "You can't stand the cold and have to retreat.", Bracelet);
    room[Glacier] = Room("Glacier",
        "at the foot of a steep glacier below the highest peak, where the ice groans and creaks. Steep ice leads up to the summit, and the canyon lies north-east.",
        Peaks, {{NE, Canyon}, {U, Top}}, "", Normal, "", Item_End);
    room[Meadow] = Room("Meadow",
        "in a sunny mountain meadow on a high plateau, free of snow and in full bloom. The canyon lies back to the north-west.",
        Peaks, {{NW, Canyon}}, "", Normal, "", Item_End);
    room[Top] = Room("Top",
        "on top of the highest peak, with a breathtaking view over the whole land. The glacier lies far down below.",
        Peaks, {{D, Glacier}}, "The climb was exhausting.", Normal, "", Item_End);
    // A junction of four areas: N goes to the forest, NE to the tower and NW to the fort, while S
    // stays in the peaks. The tower has no other link on foot.
    room[Trail] = Room("Trail",
        "on an icy trail through the peaks, rising to the south. A stone tower stands far to the north-east, the forest lies north, and a highway leads north-west to a fort.",
        Peaks, {{N, Crossroads}, {S, Canyon}, {NE, Ground}, {NW, Highway}}, "", Normal, "", Item_End);
    room[Ground] = Room("Ground",
        "on the ground floor of a necromancer's tower. Stairs lead up to a turret, a study lies east, and the way out to the south-west leads to the peaks.",
        Tower, {{E, Study}, {SW, Trail}, {U, Turret}}, "", Normal, "", Item_End);
    room[Secret] = Room("Secret",
        "in the tower's secret room, thick with the stench of twisted spellcraft. The study lies back to the south.",
        Tower, {{S, Study}}, "", Normal, "", Item_End);
    room[Study] = Room("Study",
        "in a study of necromantic tomes and sigils, lit by softly glowing globes. A narrow opening leads north, and the ground floor is back to the west.",
        Tower, {{N, Secret}, {W, Ground}}, "", Normal, "", Item_End);
    room[Turret] = Room("Turret",
        "in a small moonlit turret room whose narrow window overlooks a distant hamlet. Stairs lead back down to the ground floor.",
        Tower, {{D, Ground}}, "", Normal, "", Item_End);
    room[Attic] = Room("Attic",
        "in a small thatched attic bedroom with a circular window and a straw bed. Steps lead back down to the house.",
        Hamlet, {{D, House}}, "", Normal, "", Item_End);
    // The room itself is Normal; the barrier acts as the entry condition of the Church to the
    // north. pray() gives its hint only to a player standing here, and only while the Sphere is
    // still in the Church; in any other case the answer is "Nothing happens."
    room[Barrier] = Room("Barrier",
        "outside the undamaged hamlet church, whose north entrance shimmers faintly. The cobbled road lies back to the west.",
        Hamlet, {{N, Church}, {W, Outside}}, "", Normal, "", Item_End);
    // The Beads are what the hint in pray() means by a holy item, so changing the needed item here
    // calls for a look at that text too. The hint is also tied to the Sphere lying in this room.
    room[Church] = Room("Church",
        "inside a small ornate church with rows of pews, a podium and a stained glass window, all intact. The doorway lies to the south.",
        Hamlet, {{S, Barrier}}, "The barrier briefly drops and lets you pass.", Harsh,
        "A holy barrier blocks entry to disbelievers.", Beads);
    room[House] = Room("House",
        "inside a rustic house with a beamed pointed roof. Steps lead up to the attic, and the door opens south onto the road.",
        Hamlet, {{S, Outside}, {U, Attic}}, "", Normal, "", Item_End);
    room[Outside] = Room("Outside",
        "on a cobbled road through the hamlet. A house stands to the north, a church to the east, and the road leads north-west to the forest.",
        Hamlet, {{N, House}, {E, Barrier}, {NW, Crossroads}}, "", Normal, "", Item_End);
}

} // namespace

// The values are positional, and the three build steps share one signature, so swapping two of
// them would still compile and fill the tables in the wrong order. The area words must follow the
// area enum: the static_assert above compares only the enums with the table sizes, so exchanging
// "farm" and "forest" here would go unnoticed and send the word "farm" to Centre. The steps are
// stored as addresses, not called; the tables are filled only when the engine runs them, with the
// Fast act's words in place before build_areas.
const Content content = {
    "cemetery farm forest fort garden hamlet hills inn peaks start tower",
    build_areas,
    build_rooms,
    build_items,
    names::Box, // lights every light source
    game_rules,
};
