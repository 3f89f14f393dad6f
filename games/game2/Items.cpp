// Skarnwick 2's fifty items, one row per item in id order, and the player set-up
// that ends the item build, with the titles of game.cmake (GameInfo.h).
#include "GameInfo.h"
#include "Hooks.h"
#include "Names.h"

using namespace names;

namespace {

// Short names that keep the flag columns of SetTwo and SetUse readable. SetTwo takes three flags
// in a row, and as they are all bool the compiler accepts them in any order, so compare a new row
// with a similar one. The first flag is yes in six rows, Eye, Candle, Grease, Ice, Orc and
// Scorpion, whose texts all tell of a combination that gets the player nowhere; the rows that
// solve something have no there.
constexpr bool no = false;
// The second SetTwo flag is yes for Beaker, Flute, Notes and Scroll, four items that also have a
// use text of their own, and the third is yes only for Box, which sets off the blast at the gates.
// In SetUse the flag is yes for Bag, Staff, Lamp and Crusher. The same word also marks Special, on
// the five relics and on the creatures Basilisk, Imp, Orc, Scorpion and Troll.
constexpr bool yes = true;

} // namespace

// Each row: the constructor (words, states joined by "_", start room), then the
// setters in the order combination, use text, blocked exits, parts, hidden
// item, guard, light or wear, and last the directly assigned Cull and Special.
void build_items()
{
    (item[Amber] = Item("amber blue", "blue AMBER", Trove))
        .SetStop("The amber is tightly gripped by the claw.", Claw)
        .Special = yes;
    (item[Bag] = Item("bag ethereal", "ethereal BAG", Shaft))
        .SetTwo("You've created a potion of fire breathing.", Beaker, no, no, no)
        .SetUse("There's nothing inside the bag.", yes)
        .SetPart({Essence}, "")
        .Special = yes;
    (item[Boots] = Item("boots hide demon", "demonhide BOOTS", Room_End))
        .SetWear("Your feet gain resistance to intense heat.")
        .Special = yes;
    (item[Eye] = Item("eye", "seeing EYE", Temple))
        .SetTwo("Combining those two items would likely cause a cosmic catastrophe.", Mirror, yes, no, no)
        .Special = yes;
    (item[Staff] = Item("staff", "wizardry STAFF_portal STAFF", Grotto))
        .SetTwo("The staff can now control portals.", Coal, no, no, no)
        .SetUse("The staff needs a gem to activate its power.", yes)
        .SetStop("The staff is encased within solid ice.", Ice)
        .Special = yes;
    (item[Acid] = Item("acid", "caustic ACID", Secret))
        .SetTwo("The corrosive liquid burns the troll and it falls screaming into the chasm.", Troll, no, no, no);
    (item[Beaker] = Item("beaker potion mixture",
        "On the shelf sits a large glass BEAKER with an unfinished mixture_"
        "fire POTION",
        Mixing))
        .SetTwo("Roaring fire shoots from your mouth which melts the ice and frees the staff.", Ice, no, yes, no)
        .SetUse("The mixture needs volcanic essence to complete it.", no);
    (item[Bow] = Item("bow arrows arrow", "BOW & arrows", Armoury))
        .SetTwo("The arrow pierces the imp's throat and it crumbles to ashes.", Imp, no, no, no);
    (item[Box] = Item("matches box match matchbox", "match BOX", Room_End))
        .SetTwo("The blast releases a torrent of rushing water.", Gates, no, no, yes);
    (item[Candle] = Item("candle", "thick CANDLE", Texts))
        .SetTwo("The candle ignites but the exposed flame soon goes out from a random gust.", Box, yes, no, no);
    (item[Coal] = Item("coal diamond hunk", "COAL hunk_perfect DIAMOND", Room_End))
        .SetTwo("The apparatus clanks noisily and hisses for a few minutes before finishing.", Furnace, no, no, no);
    // The one row without setters, so it needs no brackets. In the other rows the brackets make
    // the assignment happen first and the setters then work on the table's own entry; without them
    // the dot would bind to the temporary Item. Room_End puts the cog in no room at the start.
    // Boots, Box, Coal and Stick start the same way and are each named in another row's SetHid,
    // but the cog is not; it appears again only as a part of the Crusher, together with Grease.
    item[Cog] = Item("cog wheel", "COG wheel", Room_End);
    (item[Compass] = Item("compass lodestone lode", "lodestone COMPASS", Gas))
        .SetUse("There's no need to use the compass here.", no);
    (item[Dust] = Item("dust", "levitation DUST", Rift))
        .SetTwo("The slab slowly rises upward and tips out of the way.", Slab, no, no, no);
    (item[Essence] = Item("essence", "volcanic ESSENCE", Active))
        .SetStop("The vaporous essence needs a special container.", Item_End);
    (item[Filter] = Item("filter nose", "nose FILTER", Reagents))
        .SetWear("You're now protected from toxic fumes.")
        .Cull = &item[Compass];
    (item[Flute] = Item("flute bone", "bone FLUTE", Fossils))
        .SetTwo("The shrill high-pitched noise cracks the crystal into a thousand pieces.", Crystal, no, yes, no)
        .SetUse("A shrill high-pitched noise emanates from the flute.", no);
    (item[Grease] = Item("grease oil lube", "cooking GREASE", Store))
        .SetTwo("The lamp can't use the grease as fuel.", Lamp, yes, no, no);
    (item[Knife] = Item("knife", "carving KNIFE", Kitchen))
        .SetTwo("The orc gurgles weakly as you quietly slit its throat.", Orc, no, no, no);
    (item[Lamp] = Item("lamp lantern brass", "brass LAMP", Cone))
        .SetUse("The lamp needs a candle to function.", yes)
        .SetPart({Candle}, "")
        .SetLight("")
        .Cull = &item[Bag];
    (item[Lever] = Item("lever", "notched LEVER", Enclosure))
        .SetTwo("The boulder quickly rolls down the stairs and loudly impacts something below.", Crane, no, no, no);
    (item[Mirror] = Item("mirror pocket glass", "pocket MIRROR", Den))
        .SetTwo("You reflect the basilisk's gaze back onto itself and it turns to stone.", Basilisk, no, no, no);
    (item[Notes] = Item("code notes number combination", "dig NOTES", Cavein))
        .SetTwo("You turn the lock's dials to the right number and open the locker.", Locker, no, yes, no)
        .SetUse("Inside the pages you find an entry with a tumbler lock code.", no);
    (item[Prism] = Item("prism", "clear PRISM", Hidden))
        .SetTwo("The refracted rainbow light overloads the claw and it releases its grip.", Claw, no, no, no);
    (item[Scroll] = Item("scroll shrink", "diminution SCROLL", Writing))
        .SetTwo("The spell reduces the scorpion to normal size and you crush it underfoot.", Scorpion, no, yes, no)
        .SetUse("Shrink Insect: read this when near an insect, arachnid, or similar.", no);
    (item[Shackle] = Item("shackle ring", "round SHACKLE", Torture))
        .SetTwo("The trapdoor creaks open after some effort.", Trapdoor, no, no, no);
    (item[Shovel] = Item("shovel", "strong SHOVEL", Supply))
        .SetTwo("You clear the way and the cart rolls downward against the ledge.", Rocks, no, no, no);
    (item[Stick] = Item("dynamite stick fuse", "dynamite STICK", Room_End))
        .SetLight("");
    (item[Basilisk] = Item("basilisk lizard",
        "A large brown BASILISK with pale yellow eyes and a forked tongue lies in wait",
        Lair))
        .Special = yes;
    (item[Cart] = Item("cart",
        "A large mine CART sits on a raised area of the rails_"
        "The mine cart is next to the ledge and aids climbing",
        Rails))
        .SetUse("The heavy rocks prevent the cart from moving.", no)
        .SetExit("The ledge is too high to reach.", {U});
    (item[Claw] = Item("claw ray white beam",
        "Affixed is a clenched metal CLAW being struck by a white ray of light",
        Trove))
        .SetUse("You can't force the claw to open.", no);
    (item[Crane] = Item("crane boulder pulley",
        "A strong pulley CRANE holds a heavy round boulder overhead",
        Site))
        .SetUse("The lever needed to control the crane is missing.", no);
    (item[Crusher] = Item("crusher",
        "This area houses an inactive CRUSHER which is filled to capacity_"
        "The repaired CRUSHER is ready to use",
        Ore))
        .SetUse("To repair the crusher you need a cog and some grease.", yes)
        .SetPart({Cog, Grease}, "You've repaired the crusher.")
        .SetHid(Coal, "The machine activates and loudly crushes its contents.");
    (item[Crystal] = Item("crystal barrier",
        "Enchanted CRYSTAL forms a spanning barrier across the south exit",
        Dome))
        .SetExit("The solid crystal is impassable.", {S});
    (item[Doors] = Item("doors door",
        "The massive pair of forged double DOORS are closed to the south_"
        "The doors have buckled enough to allow entry",
        Pillars))
        .SetExit("The mechanism to open the doors is on the other side.", {S});
    (item[Furnace] = Item("furnace pressure",
        "The largest apparatus here is a pressure FURNACE used for transmutation",
        Devices))
        .SetUse("The device is currently set to transform coal.", no);
    (item[Gates] = Item("gates gate sluice",
        "Closed leaking sluice GATES keep the lake mostly full_"
        "Water levels at the lake and spring have been lowered",
        Base))
        .SetUse("The gates can't be operated by one person alone.", no)
        .SetPart({Stick}, "The dynamite can now be detonated safely.");
    (item[Ice] = Item("ice block",
        "A great block of translucent crystalline ICE rests here",
        Grotto))
        .SetTwo("The flute's sound doesn't affect the ice.", Flute, yes, no, no);
    (item[Imp] = Item("imp",
        "An evil flying IMP with vicious teeth and claws guards the kitchen",
        Hall))
        .SetExit("The imp quickly swoops down and proceeds to savagely rip into your flesh.", {E})
        .Special = yes;
    (item[Locker] = Item("locker lock tumbler",
        "Standing tall is a solid metal LOCKER secured with a tumbler lock",
        Office))
        .SetUse("You try random combinations to no effect.", no)
        .SetHid(Stick, "");
    (item[Orc] = Item("orc guard body corpse",
        "Snoring loudly is an ORC guard sleeping in the south-west corner_"
        "The dead ORC guard lies slumped on the floor",
        Quarters))
        .SetTwo("There's not enough room to use the bow here.", Bow, yes, no, no)
        .SetExit("Your action awakens the orc who quickly slashes you with its sharp scimitar.", {SW})
        .SetHid(Box, "")
        .Special = yes;
    (item[Portal] = Item("portal",
        "A swirling PORTAL of blackness stands to the south-east_"
        "The portal is now safe to enter",
        Anteroom))
        .SetTwo("The staff pulsates brightly and changes the portal's composition.", Staff, no, no, no)
        .SetExit("The protections woven into the portal prevent you from entering.", {SE});
    (item[Rocks] = Item("rocks rock pile",
        "Heavy sharp ROCKS form a significant pile on top of the track",
        Rails))
        .SetUse("You'll badly injure your hands if you touch the rocks.", no);
    (item[Scorpion] = Item("scorpion",
        "Scuttling around is a monstrous giant SCORPION that guards the way west",
        Cave))
        .SetTwo("There's not enough acid to be effective against the scorpion.", Acid, yes, no, no)
        .SetExit("You're stung by the venomous tail and torn apart by two massive pincers.", {W})
        .Special = yes;
    (item[Slab] = Item("slab concrete",
        "An extremely heavy SLAB of smooth concrete covers the floor",
        Texts))
        .SetExit("The slab is far too heavy to move with physical strength.", {D});
    (item[Statues] = Item("statues statue sand",
        "Petrified human STATUES stand partially sunken into the soft sand",
        Lair))
        .SetHid(Boots, "")
        .SetStop("Nearing the statues takes you by the basilisk whose gaze turns you to stone.", Basilisk);
    (item[Trapdoor] = Item("trapdoor",
        "Hidden in a darkened location is a metal TRAPDOOR that is closed",
        Chiller))
        .SetExit("The ring needed to pull open the trapdoor isn't there.", {D});
    (item[Troll] = Item("troll",
        "A brutish TROLL brandishing a heavy mace patrols the mine entrance",
        Bridge))
        .SetExit("Blows from the troll's mace snap your bones and knock you into the chasm.", {N})
        .Special = yes;
    (item[Wall] = Item("wall east illusion",
        "Something seems odd about the WALL to the east_"
        "The wall illusion is gone and the exit east is visible",
        Mosaic))
        .SetTwo("The eye dispels the illusion and reveals a previously hidden exit.", Eye, no, no, no)
        .SetUse("The wall seems real enough but you have lingering doubts.", no);
    (item[Water] = Item("water flood",
        "Deep WATER has flooded the north-eastern route_"
        "The flooding has drained and the north-east is now accessible",
        Spring))
        .SetExit("Flooding prevents access to that region.", {NE});

    // Comes after the last row, so the item table is complete when the player is set up. Rows
    // refer to each other by id, and a solution can run through several of them: Essence is the
    // part for Bag, Bag combines with Beaker to make the fire potion, the potion melts Ice, and
    // Ice is what holds Staff in place. Staff then combines with Coal, by that time a diamond, and
    // is used on Portal. Renaming or removing one item therefore means checking each row that
    // mentions it.
    setup_player(game_info::Title, game_info::Subtitle, game_info::Version, game_info::Tagline, game_info::Save_File);
}
