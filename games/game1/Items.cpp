// Skarnwick 1's fifty-one items, one row per item in id order, and the player
// set-up that ends the item build, with the titles of game.cmake (GameInfo.h).
#include "GameInfo.h"
#include "Hooks.h"
#include "Names.h"

using namespace names;

namespace {

// These two names keep the rows short, but the flags they fill are positional, so a swapped pair
// still compiles. In SetTwo the first flag is no where the text reports a success, as when the key
// opens the gate, and yes where it reports a refusal, as when the hammer fails on the safe. The
// second flag is yes just for the sphere against the shadow, and the third just for the lantern on
// the cupboard. A new combination should take its flags from a row that behaves the same way.
constexpr bool no = false;
// In SetUse, yes appears on the lantern, altar and cannon, whose texts tell the player what is
// lacking and whose rows also call SetPart. SetPart alone doesn't call for it: the dirt takes the
// seed as a part, yet its SetUse flag is no. Special is a plain member rather than a setter, so
// its assignment has to end the chain. It is set on five things to find (bracelet, jade, sickle,
// skull, sphere) and five creatures (cyclops, harpy, shadow, slug, werewolf). The bones block an
// exit too but are left without it.
constexpr bool yes = true;

} // namespace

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
    // No setter follows here, so the row needs no parentheses. Elsewhere they make the assignment
    // happen first, so that the setters work on the stored element; without them the dot would
    // bind tighter and the setters would run on the temporary Item instead. The fungi's use is
    // recorded on the altar, whose SetPart lists Fungi, Orchid and Sprig. Counting from 0 this is
    // id 11 and the tinder box is id 7, the value of Lighter_Item, so an id inserted ahead of Box
    // means changing that constant as well as Item_End.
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
    // The powder is half of a chain spread over several rows: the cannon's SetPart wants Powder
    // and String, and the tinder box's SetTwo then names Cannon. That box starts in Room_End, as
    // do the sickle, page and sling, and these four are exactly the items that a SetHid call
    // names, on the nest, altar, safe and cupboard. Keep the two in step, since an item placed in
    // Room_End without a SetHid would have no row that brings it out. The cannon's text has three
    // states, and dropping an underscore at the end of a literal would silently join two of them,
    // because adjacent literals are concatenated.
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

    // This runs once all 51 elements, Bracelet at 0 to Werewolf at 50, have been assigned, so the
    // set-up sees the finished table; put a new row above it and raise Item_End to match. Item_End
    // is one past the last id, which is why the water and oil rows can pass it to SetStop where
    // the sprig and nest name a real creature; it must not be used to index item. Each call of
    // build_items assigns every row again before it gets here. The titles and the save file name
    // come from game_info, so change them in game.cmake and keep the argument order.
    setup_player(game_info::Title, game_info::Subtitle, game_info::Version, game_info::Tagline, game_info::Save_File);
}
