// Skarnwick 1, "Duskmere": the whole content module of game 1. The eleven areas
// with their nodes, the sixty rooms and the fifty-one items, one row per record
// in id order, then the game's own rules: praying, the checks before a use, the
// effects after a combination and the lantern clean-up on arrival. Everything is
// kept in this one file so that the rows and the rules share one set of names
// for the items and rooms. Nothing here knows about the screen or game 2.
#include "Hooks.h"

namespace {

// Directions in the order of the Go act's words.
enum : uint32_t { N, S, E, W, NE, NW, SE, SW, U, D };

// Areas in the order of the Fast act's words; Start (9) comes from GameConfig.h.
enum : uint32_t { Cemetery, Farm, Forest, Fort, Garden, Hamlet, Hills, Inn, Peaks, Tower = 10 };

// Each room id is the room's position in the room table, from Crypt at 0 to Outside at 59. The
// names run area by area and by alphabet within an area. An item's place is one of these ids and
// is part of what a save holds, so a room added in the middle would make the numbers in existing
// saves mean other rooms. Room_End, one past the last, stands for "no room".
enum : uint32_t {
    Crypt, Epitaph, Fence, Graves, Barn, Crater, Field, Loft, Paddock, Road,
    Volcano, Branches, Bridge, Centre, Crossroads, Grove, Hut, Oak, Path, Yard,
    Armoury, Battlements, Chamber, Hall, Highway, Portcullis, Vault, Workshop, Archway, Bottom,
    Cottage, Gravel, Plants, Shaft, Shed, Storage, Outcrop, Pool, Ravine, Track,
    Valley, Basement, Country, Floor, Roof, Canyon, Cave, Glacier, Meadow, Top,
    // The hamlet's rooms, from Attic on, come after the tower's although Hamlet is area 5. Nothing
    // here works out a room's area from its id: each room row names its area itself.
    Trail, Ground, Secret, Study, Turret, Attic, Barrier, Church, House, Outside,
};

// Items by their capitalised word: the relics, the other portable items, then
// the fixtures and creatures.
enum : uint32_t {
    // The first five ids, Bracelet to Sphere, are the relics. Their rows in build_items() set
    // Special, and so do the rows of the five creatures, so Special alone doesn't tell a relic
    // from a creature.
    Bracelet, Jade, Sickle, Skull, Sphere, Beads, Bottle, Box, Brick, Clippers,
    Crowbar, Fungi, Hammer, Key, Lantern, Net, Orchid, Page, Plank, Powder,
    Rope, Salt, Seed, Shard, Sling, Spikes, Sprig, String, Water, Altar,
    // Altar, at 29 the last name in the row above, opens the fixtures and creatures; the ids below
    // it, up to Water at 28, are the portable items.
    Bones, Cannon, Cupboard, Cyclops, Dirt, Flame, Gate, Grate, Harpy, Mud,
    Nest, Oil, Rock, Safe, Shadow, Slug, Stand, Thorns, Tomb, Well,
    Werewolf,
};

// Ties the three name lists to the table sizes: a name added or dropped without changing the size
// stops the build. Two names swapped within a list still pass, so the order has to be checked by
// eye.
static_assert(Outside + 1 == Room_End && Werewolf + 1 == Item_End && Tower + 1 == Area_End);

// Short names for the flags that close a SetTwo() or SetUse() row. In the SetTwo() rows below, the
// first flag is yes exactly where the text turns the attempt down, as with the hammer on the safe,
// and no where the combination works.
constexpr bool no = false;
constexpr bool yes = true;

// Needs the act table filled first, since the area names are taken from the Fast act's words. The
// room given with each area is one of that area's own rooms.
void build_areas()
{
    // The area id picks the word, so the Area names, these words and the list in content below
    // must keep one order: Start is 9, and "start" is the tenth word there.
    const auto& word = act[Fast].Word;
    area[Cemetery] = Area(word[Cemetery], Graves);
    area[Farm] = Area(word[Farm], Paddock);
    area[Forest] = Area(word[Forest], Centre);
    area[Fort] = Area(word[Fort], Hall);
    area[Garden] = Area(word[Garden], Plants);
    area[Hamlet] = Area(word[Hamlet], Outside);
    area[Hills] = Area(word[Hills], Ravine);
    area[Inn] = Area(word[Inn], Floor);
    area[Peaks] = Area(word[Peaks], Canyon);
    // Shed is the one room of this area. Its row stands among the garden's rooms, but names Start
    // and not Garden.
    area[Start] = Area(word[Start], Shed);
    area[Tower] = Area(word[Tower], Study);
}

// Each row: name, description, area, exits, arrival text, kind, refusal text and
// the item needed to enter. Graves is the one Dynamic room: the tomb opens its
// east exit to the Crypt during play, so its description names only the exits
// it starts with.
void build_rooms()
{
    // The way west is there from the start, while Graves has no exit east until the tomb moves.
    // This is the one exit on the map without its opposite; after_join() adds the missing half.
    room[Crypt] = Room("Crypt",
        "inside a hidden underground crypt, where rows of candles gutter in the stale air. Pale moonlight seeps through the fog drifting in at the entrance to the west.",
        Cemetery, {{W, Graves}}, "", Normal, "", Item_End);
    room[Epitaph] = Room("Epitaph",
        "at an unfinished epitaph in a forgotten corner of the cemetery, its few carved words worn past reading. Half-dug graves gape nearby, and the gravestones lie back to the south-east.",
        Cemetery, {{SE, Graves}}, "", Normal, "", Item_End);
    // An exit that something blocks is still listed here. The gate's row in build_items() names
    // north as blocked, and the key, which lies in the Study, is what opens it.
    room[Fence] = Room("Fence",
        "at the entrance of a lonely cemetery, closed off by a tall fence of spiked iron. The graves lie beyond it to the north, and a rough track winds south-west towards the distant forest.",
        Cemetery, {{N, Graves}, {SW, Crossroads}}, "", Normal, "", Item_End);
    // East is left out and not merely blocked: no item's SetExit() covers it, so until
    // after_join() writes the exit there is no way to the Crypt from here.
    room[Graves] = Room("Graves",
        "in the heart of the cemetery, among crooked gravestones and gnarled trees beneath a full moon. Wolves howl and owls hoot in the dark. The fence lies south and a quiet corner north-west.",
        Cemetery, {{S, Fence}, {NW, Epitaph}}, "", Dynamic, "", Item_End);
    room[Barn] = Room("Barn",
        "inside a sturdy brick barn stacked with bales of straw that smell of old summers. A ladder leads up to a loft, and the wide doors open north-east onto the paddock.",
        Farm, {{NE, Paddock}, {U, Loft}}, "", Normal, "", Item_End);
    room[Crater] = Room("Crater",
        "at the bottom of an extinct crater, ringed by warm crimson walls and scattered blackened rocks. The only way out is the climb east back to the rim.",
        Farm, {{E, Volcano}}, "", Normal, "", Item_End);
    // The dirt blocks the way up. It takes the seed as its part and then the water from the
    // bottle, and its second description tells of vines that reach the hole.
    room[Field] = Room("Field",
        "in a tended ploughed field beside an extinct volcano, with a dark hole high up in its side. The paddock lies back to the south-west.",
        Farm, {{SW, Paddock}, {U, Volcano}}, "", Normal, "", Item_End);
    room[Loft] = Room("Loft",
        "in the barn's hay loft, where loose hay covers the creaking boards and dust hangs in the air. A ladder leads down to the barn below.",
        Farm, {{D, Barn}}, "", Normal, "", Item_End);
    // The mud blocks south-west, which also cuts off the Loft behind the Barn. The plank that
    // bridges it lies in the Yard, so the cupboard can't be reached before the hut is.
    room[Paddock] = Room("Paddock",
        "in a damp green paddock where the grass squelches underfoot. A barn stands to the south-west, a road runs south, and a field rises north-east towards the distant volcano.",
        Farm, {{S, Road}, {SW, Barn}, {NE, Field}}, "", Normal, "", Item_End);
    room[Road] = Room("Road",
        "on a pot-holed farm road lined with broken fencing. The farm lies close to the north, and far to the east the road disappears into a forest.",
        Farm, {{N, Paddock}, {E, Centre}}, "", Normal, "", Item_End);
    room[Volcano] = Room("Volcano",
        "on the rim of the inactive crater, lit by daylight pouring through a hole in its side. The crater floor lies to the west, and the hole leads back down to the field.",
        Farm, {{W, Crater}, {D, Field}}, "", Normal, "", Item_End);
    // Harpy and nest share this room. The nest's SetStop() names the harpy, so she has to go
    // before the tinder box hidden in the nest can be had; the net from the Ravine does that.
    room[Branches] = Room("Branches",
        "in the crown of an old oak tree, where there is just room to stand among the thick branches. The trunk leads back down to the forest floor.",
        Forest, {{D, Oak}}, "", Normal, "", Item_End);
    room[Bridge] = Room("Bridge",
        "on a wooden bridge spanning a forest gully, with a brook babbling far below. The deeper forest lies to the south, and a garden can be glimpsed far to the north.",
        Forest, {{N, Archway}, {S, Centre}}, "", Normal, "", Item_End);
    // Uses eight of the ten directions, all but up and down. Apart from the Crypt, each exit on
    // this map has its opposite in the other room's row: west to the Road here, east to the Centre
    // there. A changed exit needs both rows changed, and often the wording of both descriptions.
    room[Centre] = Room("Centre",
        "in the damp centre of the forest, where sunlight pierces the canopy and birds sing. Paths lead north, east, north-west, south-east and south-west; a farm lies west, a fort south, the hills north-east.",
        Forest, {{N, Bridge}, {S, Highway}, {E, Crossroads}, {W, Road}, {NE, Valley}, {NW, Grove}, {SE, Oak}, {SW, Path}},
        "", Normal, "", Item_End);
    room[Crossroads] = Room("Crossroads",
        "at a crossroads by the edge of the forest; the latter is back to the west. In the far distance lie a cemetery (north-east), hamlet (south-east), and snow-capped mountain peaks (south).",
        Forest, {{S, Trail}, {W, Centre}, {NE, Fence}, {SE, Outside}}, "", Normal, "", Item_End);
    // The slug blocks no exit here; it guards the sprig through the sprig's SetStop(). Salt from
    // the House removes it.
    room[Grove] = Room("Grove",
        "in a hidden grove of rare plants and fallen rotten trunks, where an eerie silence hangs over everything. The only way out leads back south-east.",
        Forest, {{SE, Centre}}, "", Normal, "", Item_End);
    room[Hut] = Room("Hut",
        "inside a disused woodsman's hut strewn with broken furniture and cobwebs. A back door leads south to a yard, and the forest lies to the east.",
        Forest, {{S, Yard}, {E, Path}}, "", Normal, "", Item_End);
    room[Oak] = Room("Oak",
        "at the foot of a great oak whose low branches make a way up to something at the top. The centre of the forest lies back to the north-west.",
        Forest, {{NW, Centre}, {U, Branches}}, "", Normal, "", Item_End);
    // The thorns block west, the one way to the Hut and on to the Yard, and so hold back both the
    // lantern and the plank. The clippers that cut them lie in the Storage.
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
    // The flame blocks east to the Vault and its jade scabbard. The stand that must hold the shard
    // is in this same room, which is why reading the page here can find both flame and stand.
    room[Chamber] = Room("Chamber",
        "in a fortified inner chamber with thick stone walls and narrow slits for windows. The main hall lies to the north, and a heavy doorway leads east.",
        Fort, {{N, Hall}, {E, Vault}}, "", Normal, "", Item_End);
    room[Hall] = Room("Hall",
        "in the fort's entry hall, its roof partly collapsed and the fallen blocks overgrown with weeds. The exit is north; rooms lie south, west, south-west, and steps climb north-west.",
        Fort, {{N, Portcullis}, {S, Chamber}, {W, Armoury}, {NW, Battlements}, {SW, Workshop}}, "", Normal, "", Item_End);
    room[Highway] = Room("Highway",
        "on a weedy paved highway. A fort stands to the south and a forest lies far to the north; a track leads south-west to an inn, and a trail climbs south-east into the peaks.",
        Fort, {{N, Centre}, {S, Portcullis}, {SE, Trail}, {SW, Country}}, "", Normal, "", Item_End);
    // The werewolf blocks south, the one way into the Hall and all the rooms around it. The sickle
    // that kills it comes from the altar, so nothing the altar asks for may be placed inside the
    // fort.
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
    room[Bottom] = Room("Bottom",
        "at the bottom of a well among loose bricks, damp earth and tangled roots. Odd pale plants grow in the gloom, and the rope leads back up the shaft.",
        Garden, {{U, Shaft}}, "You reached the bottom safely.", Normal, "", Item_End);
    // The grate blocks the way down to the Storage. The oil drum also stands here, and is cleared
    // away together with the lantern once neither is needed.
    room[Cottage] = Room("Cottage",
        "inside the caretaker's log cottage, plainly furnished and smelling of pine. A hole in the floor leads down to an underground room, and the door opens east onto the garden.",
        Garden, {{E, Plants}, {D, Storage}}, "", Normal, "", Item_End);
    room[Gravel] = Room("Gravel",
        "on a gravel path at the side of the garden. A small tool shed stands to the south, and the garden lies to the west and north-west.",
        Garden, {{S, Shed}, {W, Plants}, {NW, Shaft}}, "", Normal, "", Item_End);
    room[Plants] = Room("Plants",
        "in a warm garden of flowers, shrubs and fruit trees, with a bench beside a lily pond. A cottage lies west, a well north, a gravel path east and an archway south.",
        Garden, {{N, Shaft}, {S, Archway}, {E, Gravel}, {W, Cottage}}, "", Normal, "", Item_End);
    // The well blocks the way down until the rope is tied to it. The rope lies in the Turret,
    // behind the shadow.
    room[Shaft] = Room("Shaft",
        "at the top of a deep well shaft on the edge of the garden. The flower beds lie south, a gravel path south-east, and the shaft drops down into darkness.",
        Garden, {{S, Plants}, {SE, Gravel}, {D, Bottom}}, "", Normal, "", Item_End);
    // Holds the crowbar, the first link of a chain: crowbar, grate, clippers, thorns, and then
    // lantern and plank. When moving an item, follow such a chain to its end and see that no item
    // comes to lie behind the obstacle it removes.
    room[Shed] = Room("Shed",
        "inside a small tool shed made from corrugated tin. It has several spacious shelves and would make an excellent storage place for your relics.",
        Start, {{N, Gravel}}, "", Normal, "", Item_End);
    room[Storage] = Room("Storage",
        "in a small storage room for garden supplies, dug out beneath the cottage floor. Sacks and pots crowd the walls, and a hole leads back up to the cottage.",
        Garden, {{U, Cottage}}, "", Normal, "", Item_End);
    // The altar stands here and hides the sickle. Its three parts come from the Bottom, the Meadow
    // and the Grove, so the rope and the salt are both needed before the ritual can be finished.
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
    // Entry asks for the lantern, and the bottle starts here. Taking the lantern from the game
    // while the bottle still lies here would leave the bottle out of reach, which is what the
    // tests in after_join() and arrival_rule() prevent.
    room[Basement] = Room("Basement",
        "in a dark and dusty basement, lined with empty bottle racks that only the lantern's light reveals. A passage leads back east to the ground floor.",
        Inn, {{E, Floor}}, "", Harsh, "", Lantern);
    room[Country] = Room("Country",
        "in lonely countryside outside an overgrown, abandoned inn, whose entry lies north. A highway runs north-east towards a distant fort.",
        Inn, {{N, Floor}, {NE, Highway}}, "", Normal, "", Item_End);
    room[Floor] = Room("Floor",
        "on the inn's deserted ground floor among overturned tables. Stairs lead up to the roof space, a pitch-dark passage runs west to a basement, and the way out is south.",
        Inn, {{S, Country}, {W, Basement}, {U, Roof}}, "", Normal, "", Item_End);
    // The safe stands here, yet what breaks it is the cannon fired from the Battlements. The
    // player is then in another room, so after_join() changes the safe directly.
    room[Roof] = Room("Roof",
        "in a gloomy storage space under the inn's roof rafters, where dust lies thick on every beam. Stairs lead down to the ground floor.",
        Inn, {{D, Floor}}, "", Normal, "", Item_End);
    room[Canyon] = Room("Canyon",
        "in a snowy mountain canyon. A meadow lies south-east, the mountains rise south-west, an icy cave opens to the west, and a trail leads north.",
        Peaks, {{N, Trail}, {W, Cave}, {SE, Meadow}, {SW, Glacier}}, "", Normal, "", Item_End);
    // Entry asks for the bracelet from the Crater. The beads start here and are in turn what the
    // Church asks for, so the three must be reached in that order.
    room[Cave] = Room("Cave",
        "inside a sub-zero ice cave filled with frosty mist, where someone has frozen to death. The canyon lies back to the east.",
        Peaks, {{E, Canyon}}, "The bracelet protects you from the cold.", Harsh,
        "You can't stand the cold and have to retreat.", Bracelet);
    // The rock blocks the way up until the spikes are hammered in. That takes the spikes from the
    // Workshop and the hammer from the Epitaph, both at hand in this room.
    room[Glacier] = Room("Glacier",
        "at the foot of a steep glacier below the highest peak, where the ice groans and creaks. Steep ice leads up to the summit, and the canyon lies north-east.",
        Peaks, {{NE, Canyon}, {U, Top}}, "", Normal, "", Item_End);
    room[Meadow] = Room("Meadow",
        "in a sunny mountain meadow on a high plateau, free of snow and in full bloom. The canyon lies back to the north-west.",
        Peaks, {{NW, Canyon}}, "", Normal, "", Item_End);
    room[Top] = Room("Top",
        "on top of the highest peak, with a breathtaking view over the whole land. The glacier lies far down below.",
        Peaks, {{D, Glacier}}, "The climb was exhausting.", Normal, "", Item_End);
    room[Trail] = Room("Trail",
        "on an icy trail through the peaks, rising to the south. A stone tower stands far to the north-east, the forest lies north, and a highway leads north-west to a fort.",
        Peaks, {{N, Crossroads}, {S, Canyon}, {NE, Ground}, {NW, Highway}}, "", Normal, "", Item_End);
    // The shadow blocks both east and up, and with them the key, the rope and the secret room. The
    // sphere from the Church destroys it.
    room[Ground] = Room("Ground",
        "on the ground floor of a necromancer's tower. Stairs lead up to a turret, a study lies east, and the way out to the south-west leads to the peaks.",
        Tower, {{E, Study}, {SW, Trail}, {U, Turret}}, "", Normal, "", Item_End);
    room[Secret] = Room("Secret",
        "in the tower's secret room, thick with the stench of twisted spellcraft. The study lies back to the south.",
        Tower, {{S, Study}}, "", Normal, "", Item_End);
    // The bones block north to the Secret. The skull that breaks them lies in the Crypt, so the
    // tomb has to be moved before the powder can be reached.
    room[Study] = Room("Study",
        "in a study of necromantic tomes and sigils, lit by softly glowing globes. A narrow opening leads north, and the ground floor is back to the west.",
        Tower, {{N, Secret}, {W, Ground}}, "", Normal, "", Item_End);
    room[Turret] = Room("Turret",
        "in a small moonlit turret room whose narrow window overlooks a distant hamlet. Stairs lead back down to the ground floor.",
        Tower, {{D, Ground}}, "", Normal, "", Item_End);
    room[Attic] = Room("Attic",
        "in a small thatched attic bedroom with a circular window and a straw bed. Steps lead back down to the house.",
        Hamlet, {{D, House}}, "", Normal, "", Item_End);
    // A Normal room with nothing blocking its exits: what holds the player back is the Church's
    // own entry rule. pray() gives its hint here.
    room[Barrier] = Room("Barrier",
        "outside the undamaged hamlet church, whose north entrance shimmers faintly. The cobbled road lies back to the west.",
        Hamlet, {{N, Church}, {W, Outside}}, "", Normal, "", Item_End);
    // Entry asks for the beads. The sphere starts here, and pray() looks at whether it still does.
    room[Church] = Room("Church",
        "inside a small ornate church with rows of pews, a podium and a stained glass window, all intact. The doorway lies to the south.",
        Hamlet, {{S, Barrier}}, "The barrier briefly drops and lets you pass.", Harsh,
        "A holy barrier blocks entry to disbelievers.", Beads);
    room[House] = Room("House",
        "inside a rustic house with a beamed pointed roof. Steps lead up to the attic, and the door opens south onto the road.",
        Hamlet, {{S, Outside}, {U, Attic}}, "", Normal, "", Item_End);
    // The cyclops blocks north and east at once, so the salt, the seed and the church all wait for
    // the sling from the cupboard in the Loft.
    room[Outside] = Room("Outside",
        "on a cobbled road through the hamlet. A house stands to the north, a church to the east, and the road leads north-west to the forest.",
        Hamlet, {{N, House}, {E, Barrier}, {NW, Crossroads}}, "", Normal, "", Item_End);
}

// Each row: the constructor (words, states joined by "_", start room), then the
// setters in the order combination, use text, blocked exits, parts, hidden
// item, guard, light or wear, and last the directly assigned Cull and Special.
void build_items()
{
    (item[Bracelet] = Item("bracelet heat", "warmth BRACELET", Crater))
        .SetWear("You can endure extreme cold.")
        .Special = yes;
    (item[Jade] = Item("jade scabbard", "JADE scabbard", Vault))
        .Special = yes;
    (item[Sickle] = Item("sickle silver", "silver SICKLE", Room_End))
        .SetTwo("The exotic blade cleaves the werewolf and it disintegrates into dust.", Werewolf, no, no, no)
        .Special = yes;
    (item[Skull] = Item("skull necrotic", "necrotic SKULL", Crypt))
        .SetTwo("Green rays shoot from the skull's eye sockets and the bones collapse.", Bones, no, no, no)
        .Special = yes;
    (item[Sphere] = Item("sphere sun", "sun SPHERE", Church))
        .SetTwo("A searing flash of sunlight engulfs the area and destroys the shadow.", Shadow, no, yes, no)
        .SetUse("Activating the device causes an instant flash of sunlight.", no)
        .Special = yes;
    (item[Beads] = Item("beads", "prayer BEADS", Cave))
        .SetWear("A sense of well-being washes over you.")
        .Cull = &item[Sphere];
    (item[Bottle] = Item("bottle", "clear BOTTLE", Basement))
        .SetTwo("Vines quickly grow up the side of the volcano.", Dirt, no, no, no)
        .SetPart({Water}, "");
    (item[Box] = Item("tinderbox box tinder", "tinder BOX", Room_End))
        .SetTwo("The cannon ball blasts out loudly and hits the inn.", Cannon, no, no, no);
    (item[Brick] = Item("brick oblong", "oblong BRICK", Hall))
        .SetTwo("The tomb slides with a deep scraping sound and reveals a hidden entrance.", Tomb, no, no, no);
    (item[Clippers] = Item("clippers", "hedge CLIPPERS", Storage))
        .SetTwo("The keen blades have cleared a path.", Thorns, no, no, no);
    (item[Crowbar] = Item("crowbar bar", "strong CROWBAR", Shed))
        .SetTwo("You forced the grate out of the ground.", Grate, no, no, no);
    // Has no combination of its own: the altar's row lists it as a part, and that is its one use
    // here.
    item[Fungi] = Item("fungi fungus", "cave FUNGI", Bottom);
    (item[Hammer] = Item("hammer", "hardened HAMMER", Epitaph))
        .SetTwo("You'll need a lot more force than that.", Safe, yes, no, no);
    (item[Key] = Item("key", "large KEY", Study))
        .SetTwo("The key fits so you unlock the gate and push it open.", Gate, no, no, no);
    (item[Lantern] = Item("lantern lamp glass", "glass LANTERN", Hut))
        .SetTwo("The oil seeps into the hinges and the cupboard squeaks open.", Cupboard, no, no, yes)
        .SetUse("There's no oil in the lantern.", yes)
        .SetPart({Oil}, "")
        .SetLight("");
    (item[Net] = Item("net", "weighted NET", Ravine))
        .SetTwo("The net entangles the harpy and she falls to her death.", Harpy, no, no, no);
    (item[Orchid] = Item("orchid flower", "wild ORCHID", Meadow))
        .SetTwo("The flower can't be replanted.", Dirt, yes, no, no);
    (item[Page] = Item("page", "scribed PAGE", Room_End))
        .SetTwo("An icy cone surges from the shard and extinguishes the flame.", Flame, no, no, no)
        .SetUse("Arctic Cone: read this by fire after a frost shard has been properly placed.", no);
    (item[Plank] = Item("plank wood", "long PLANK", Yard))
        .SetTwo("The plank will be useless if you burn it.", Box, yes, no, no);
    // Serves as a part of the cannon. Its deadly combinations, with the tinder box and with the
    // flame, aren't rows but checks in before_use_two(), because they end the game instead of
    // changing an item.
    item[Powder] = Item("powder black", "black POWDER", Secret);
    (item[Rope] = Item("rope", "thick ROPE", Turret))
        .SetTwo("You tied the rope securely.", Well, no, no, no);
    (item[Salt] = Item("salt", "fine SALT", House))
        .SetTwo("The slug quickly shrivels up into a puddle of bubbling slime.", Slug, no, no, no);
    (item[Seed] = Item("seed vines pod seeds", "SEED pod", Attic))
        .SetTwo("The seed isn't part of the ritual.", Altar, yes, no, no);
    (item[Shard] = Item("shard frost", "frost SHARD", Top))
        .SetTwo("The shard's power isn't currently active.", Flame, yes, no, no);
    (item[Sling] = Item("sling bullets bullet", "SLING & bullets", Room_End))
        .SetTwo("The shot hits the cyclops in the eye and it crashes down dead.", Cyclops, no, no, no);
    (item[Spikes] = Item("spikes spike pitons", "steel SPIKES", Workshop))
        .SetTwo("The spikes are now firmly in the rock.", Rock, no, no, no);
    (item[Sprig] = Item("sprig mistletoe", "mistletoe SPRIG", Grove))
        .SetStop("Approaching the mistletoe causes the slug to spit poisonous slime onto you.", Slug);
    (item[String] = Item("string fuse braid", "braided STRING", Barn))
        .SetTwo("The string will burn up so don't light it until you need to.", Box, yes, no, no);
    (item[Water] = Item("water pool", "fresh WATER", Pool))
        .SetTwo("You don't catch anything.", Net, yes, no, no)
        .SetStop("", Item_End);
    (item[Altar] = Item("altar runes",
        "The carved sacrificial ALTAR is inscribed with runes_"
        "The altar's glowing RUNES are ready to be read",
        Outcrop))
        .SetUse("Druidic Ritual: put fungi, orchid, and a sprig onto altar.", yes)
        .SetPart({Fungi, Orchid, Sprig}, "The runes start to glow.")
        .SetHid(Sickle, "The components vanish and a new item appears.");
    (item[Bones] = Item("bones bone",
        "A gruesome assembly of magically bound BONES floats to the north",
        Study))
        .SetExit("The solid mass of bones is impassable.", {N});
    (item[Cannon] = Item("cannon",
        "A heavy forged CANNON is defensively mounted here_"
        "The loaded CANNON can be fired_"
        "The smoking cannon has fired at the inn's roof",
        Battlements))
        .SetUse("The cannon needs a fuse and explosive powder.", yes)
        .SetPart({Powder, String}, "The cannon is now ready to be fired.")
        .SetLight("");
    (item[Cupboard] = Item("cupboard hinges",
        "In the corner stands a wooden CUPBOARD with rusty hinges",
        Loft))
        .SetUse("The hinges are rusted shut.", no)
        .SetHid(Sling, "");
    (item[Cyclops] = Item("cyclops giant eye",
        "A drooling CYCLOPS wielding a monstrous club guards the way north and east",
        Outside))
        .SetExit("The cyclops cracks open your skull with several powerful swings of its club.", {N, E})
        .Special = yes;
    (item[Dirt] = Item("dirt earth ground",
        "The soft DIRT looks fertile for new vegetation growth_"
        "Thick vines growing from the dirt reach the hole",
        Field))
        .SetUse("Digging in the dirt reveals nothing.", no)
        .SetExit("The hole is far too high to reach.", {U})
        .SetPart({Seed}, "The seed is now planted.");
    (item[Flame] = Item("flame flames pillar",
        "Searing conjured FLAME forms a twisting pillar to the east",
        Chamber))
        .SetExit("The scorching fire would instantly reduce you to ashes.", {E});
    (item[Gate] = Item("gate lock",
        "The curved cemetery GATE entering north has a sturdy lock on it",
        Fence))
        .SetTwo("The lock is too strong and it resists your efforts.", Crowbar, yes, no, no)
        .SetExit("The gate is securely locked.", {N});
    (item[Grate] = Item("grate grating",
        "A large rugged metal GRATE covers the hole",
        Cottage))
        .SetExit("The grate is jammed into the ground and your bare hands won't budge it.", {D});
    (item[Harpy] = Item("harpy bird",
        "Flying is a screeching HARPY with sharp filthy talons and feathered wings",
        Branches))
        .SetTwo("The harpy is too close to use the sling.", Sling, yes, no, no)
        .Special = yes;
    (item[Mud] = Item("mud patch",
        "There's a deep patch of MUD over by the barn_"
        "The plank serves as a bridge over the mud and can be crossed",
        Paddock))
        .SetTwo("You've improvised a bridge.", Plank, no, no, no)
        .SetExit("You'll sink into the quagmire.", {SW});
    (item[Nest] = Item("nest trinkets",
        "A revolting NEST full of shiny trinkets lies amongst a clump of branches",
        Branches))
        .SetHid(Box, "")
        .SetStop("The harpy savagely defends her nest and you're knocked out of the tree.", Harpy);
    (item[Oil] = Item("oil drum",
        "Sitting upright is a rusty circular drum with OIL in it",
        Cottage))
        .SetStop("", Item_End);
    (item[Rock] = Item("rock face rockface",
        "A sheer ROCK face towers imposingly before you_"
        "Spikes are hammered into the rock and allow climbing to the top",
        Glacier))
        .SetExit("It's too steep to climb up.", {U});
    (item[Safe] = Item("safe concrete pieces",
        "There's a solid concrete SAFE resting here_"
        "Pieces of a destroyed safe are scattered everywhere",
        Roof))
        .SetTwo("The lock is too strong and it resists your efforts.", Crowbar, yes, no, no)
        .SetUse("The safe is securely locked.", no)
        .SetHid(Page, "");
    (item[Shadow] = Item("shadow",
        "Lurking in the low light is a sinister SHADOW guarding the way east and up",
        Ground))
        .SetExit("The shadow drains your soul and pulls it into the netherworld.", {E, U})
        .Special = yes;
    (item[Slug] = Item("slug",
        "Sprawled here is a giant blubbery SLUG secreting poisonous slimy mucus",
        Grove))
        .Special = yes;
    (item[Stand] = Item("stand pewter",
        "Sitting by the wall is an ornate STAND made of heavy pewter",
        Chamber))
        .SetTwo("The stand will melt if it gets close to the flames.", Flame, yes, no, no)
        .SetPart({Shard}, "The shard is now properly placed.");
    (item[Thorns] = Item("thorns",
        "A tangle of razor sharp THORNS has grown over the hut's entrance",
        Path))
        .SetExit("The thorns will inflict serious puncture wounds.", {W});
    (item[Tomb] = Item("tomb head gargoyle slot",
        "An ornate stone TOMB with a leering gargoyle head sits in front of you_"
        "The tomb has moved to reveal descending stairs to the east",
        Graves))
        .SetUse("The tomb won't open or budge but you notice it has an oblong slot.", no);
    (item[Well] = Item("well shaft stone stones",
        "The round WELL is solidly built from small fieldstones_"
        "The rope is securely tied to the well and reaches the bottom",
        Shaft))
        .SetUse("The equipment for the brick well to draw water is missing.", no)
        .SetExit("It's too steep to climb down.", {D});
    (item[Werewolf] = Item("werewolf wolf",
        "A ferocious snarling WEREWOLF has made its lair here and guards the way in",
        Portcullis))
        .SetExit("The werewolf pounces and eviscerates you with its ferocious claws and teeth.", {S})
        .Special = yes;

    // The title, the opening line and the name of the save file. The name belongs to this game
    // alone, as a save is a list of numbers that mean something only for these tables.
    setup_player("Skarnwick 1: Duskmere - 1.0",
        "Explore the countryside of an abandoned land lying in ruin.",
        "save.sk1");
}

} // namespace

// What the engine needs to set up this game: the area words, in the order of the Area names above,
// and the three functions that fill the tables.
const Content content = {
    "cemetery farm forest fort garden hamlet hills inn peaks start tower",
    build_areas,
    build_rooms,
    build_items,
};

// Praying only means something at the church door, while the sphere still lies
// inside: it tells the player how to get past the holy barrier.
void Player::pray()
{
    // Looks at where the sphere is now, not at whether the player wears the beads, so the hint is
    // also given to someone who already does. Once the sphere has been carried off, praying here
    // does nothing either.
    if (loc == Barrier && item[Sphere].loc == Church)
        line = "Prove you're worthy by wearing a holy item.";
    else
        line = "Nothing happens.";
}

// Reading the page by the fire is using the page with the flame; the page's
// check in before_use_two() answers every such use.
void Player::before_use_one()
{
    // Flame has to be in reach; anywhere else the page is simply used alone and its row's text,
    // which explains the ritual, is left to answer.
    if (named(Page) && item[Flame].present()) {
        // Fills in the second noun as if the player had typed it. This has to come before the
        // call, because before_use_two() goes by the nouns: with Page and Flame named it passes
        // over the bottle and oil checks and stops at the page's.
        noun[1] = &item[Flame];
        before_use_two();
    }
}

namespace {

// The bottle, its water, the dirt and its seed: say what is still missing
// before the vines can grow. Empty when nothing is missing.
string vines_missing()
{
    // Tested first, so an empty bottle used on unplanted dirt is told about the water and not
    // about the seed. Naming the water itself skips this test.
    if (player.named(Bottle) && !item[Bottle].parts_in())
        return "There's no water in the bottle.";
    // The caller has made sure that dirt or seed is named, so one of the two replies below applies
    // whenever the seed isn't in the dirt.
    if (!item[Dirt].parts_in()) {
        if (player.named(Dirt))
            return "There's nothing planted in the dirt to grow.";
        // Reached for the bottle or water used on the seed itself, while the seed is still carried
        // or lying somewhere.
        if (player.named(Seed))
            return "The seed isn't planted anywhere.";
    }
    // The seed is planted and the bottle, if it was named, holds water: the combination may go
    // ahead.
    return "";
}

// Ends the game with this message as the reply. It returns nothing, so a check can write "return
// die(...)" and stop in one step, leaving a reply that keeps the generic rules from going on.
void die(const string& message)
{
    player.over = 1;
    player.line = message;
}

} // namespace

// The checks run in a fixed order and the first that answers ends the use; an
// empty line lets the generic rules of the use handler go on.
void Player::before_use_two()
{
    // Covers all four pairs, such as bottle with dirt or water with seed, so that each gets the
    // same explanation of what is missing.
    if (named_any({Bottle, Water}) && named_any({Dirt, Seed})) {
        line = vines_missing();
        // With nothing missing, the line is left empty and the use runs on through the checks
        // below. None of them concerns these items, so the bottle's own combination with the dirt
        // is reached in the generic rules.
        if (line != "")
            return;
    }
    // Both have to be named. The box with the cannon is not caught here and goes on to its own
    // combination.
    if (named(Box, Oil))
        return die("The drum ignites all at once and a large burning explosion engulfs you.");
    // Flame, shard and stand are treated alike: whichever the page is used with, what counts is
    // whether the shard is in the stand. If it is, the page's combination with the flame is
    // carried out directly, since the generic rules would find that row for the flame alone.
    if (named(Page) && named_any({Flame, Shard, Stand})) {
        if (item[Stand].parts_in())
            item[Page].join();
        else
            line = "A properly placed frost shard is required.";
        // Leaves in both cases, so a use of the page with one of these three never reaches the
        // generic rules.
        return;
    }
    // Powder with the string or the cannon passes, because that is how the cannon is loaded. Loose
    // powder brought to a source of fire is what kills.
    if (named(Powder) && named_any({Box, Flame}))
        return die("The potent powder engulfs you in a very powerful uncontained explosion.");
    // Explains why the likely but wrong tools fail. The sphere isn't in either list, so it passes
    // through to its own combination, which destroys the shadow.
    if (named(Shadow)) {
        if (named_any({Box, Lantern})) {
            line = "You'll need a lot more light than that.";
            return;
        }
        // One reply serves both weapons, with the name of the item in use put in; a further
        // useless weapon needs just its id in this list.
        if (named_any({Net, Sling})) {
            line = "The incorporeal shadow is unaffected by attacks from the " + held()->name() + ".";
            return;
        }
    }
    // The order of the tests decides the reply: away from the rock the player hears that the place
    // is wrong, even without a hammer. With both at hand, "spikes, rock" leaves the line empty for
    // the generic rules. "Spikes, hammer" has no row of its own, as the spikes' row names the rock
    // and the hammer's names the safe, so the spikes' combination is carried out here.
    if (named(Spikes)) {
        // With the hammer at hand, spikes and rock in either order go on to the
        // spikes' own combination in the generic rules.
        if (!item[Rock].present())
            line = "You can't use the spikes here.";
        else if (!item[Hammer].present())
            line = "You don't have a suitable tool to hit the spikes with.";
        else if (named(Hammer))
            item[Spikes].join();
    }
}

// Effects that reach beyond the two items combined. The index is the item whose row holds the
// combination, not its partner: firing the cannon arrives as Box, and moving the tomb as Brick.
void after_join(uint32_t index)
{
    switch (index) {
    case Box: // the cannon ball hits the inn's roof and breaks the safe there
        // Moves the safe from its first description to its second, "Pieces of a destroyed safe".
        // reachable_state() relies on this: it accepts the page out of hiding only with the safe
        // in state 1.
        item[Safe].advance();
        break;
    case Brick: // the tomb in the Graves slides aside
        // Changes the room the player stands in, which is right because the tomb is a fixture of
        // the Graves. If the tomb were ever placed elsewhere, the exit would open in that room
        // instead.
        here().exit[E] = Crypt;
        break;
    case Lantern: // an empty lantern has no more use once the bottle is out too
        // Oiling the cupboard is one of the lantern's two tasks and fetching the bottle is the
        // other. With the bottle still in the Basement the lantern stays, and arrival_rule()
        // clears it away later.
        if (item[Bottle].loc != Basement) {
            item[Lantern].remove();
            item[Oil].remove();
        }
        break;
    case Page:
        item[Stand].remove();
        // With the flame out, the stand has done its work; the page's checks have no further need
        // of it.
        break;
    case Spikes:
        item[Hammer].remove();
        // The spikes were the hammer's one real use. Its own row, with the safe, is just a
        // refusal.
        break;
    // The other combinations are complete with what their rows describe.
    default:
        break;
    }
}

// The lantern and its oil are only needed for the bottle in the Basement and the
// cupboard in the Loft; once both have gone they are cleared away for good.
void arrival_rule()
{
    // Catches the order that after_join() leaves open: cupboard first, bottle second. For example,
    // with the cupboard opened while the bottle is still in the Basement, nothing is removed; once
    // the bottle has been carried out, the next arrival clears both items. The test stays true
    // afterwards, so the removals run again on later arrivals and must do no harm to items already
    // gone.
    if (item[Bottle].loc != Basement && item[Cupboard].loc != Loft) {
        item[Lantern].remove();
        item[Oil].remove();
    }
}

bool move_refused()
{
    // This game has no refusals of its own: blocked ways are given by the items' SetExit() rows
    // and entry conditions by the Harsh rooms.
    return false;
}

// The altar starts to glow and the cannon is loaded once their last part is in.
bool advances_when_complete(const Item& container)
{
    // Compares addresses, so the argument must be the record in the item table itself; a copy
    // would match neither. Bottle, lantern, dirt and stand take parts too but don't change state
    // by being filled: the dirt, for one, gets its vines from the bottle's combination.
    return &container == &item[Altar] || &container == &item[Cannon];
}

// A hidden item is out of hiding only once its holder has let it go: the
// cupboard, the nest and the altar leave the world as they do, and the safe
// is left in pieces by the cannon's one shot, which spends the tinder box.
// Names never change in this game.
bool reachable_state()
{
    // The second value is the number of the name in use, and a save holds it. As no item here has
    // another name to change to, a value other than 0 can't come from play.
    for (const Item& i : item)
        if (i.Word.second != 0)
            return false;
    // Room_End covers two cases, an item not yet revealed and one already used up, and the
    // location alone can't tell them apart.
    auto out = [](uint32_t i) { return item[i].loc != Room_End; };
    auto gone = [](uint32_t i) { return item[i].loc == Room_End; };
    // Each rule therefore works one way: a hidden item that is out demands that its holder has let
    // it go, while one that isn't out proves nothing. A file with the tinder box in some room and
    // the nest still in the Branches is refused; with both gone it passes, as after the shot. The
    // page asks for two things, since the same shot breaks the safe and uses up the box.
    return (!out(Sling) || gone(Cupboard)) && (!out(Box) || gone(Nest)) && (!out(Sickle) || gone(Altar)) &&
           (!out(Page) || (item[Safe].Desc.second == 1 && gone(Box)));
}
