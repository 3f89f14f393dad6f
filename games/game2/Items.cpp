// Skarnwick 2's fifty items, one row per item in id order: the constructor
// (words, states joined by "_", start room), then the setters in the order
// combination, use text, blocked exits, parts, hidden item, guard, light or
// wear, and last the directly assigned Cull and Special. The item build ends by
// setting up the player with the game's titles.
#include "Defs.h"

namespace {

// Directions in the order of the Go act's words.
enum : uint32_t { N, S, E, W, NE, NW, SE, SW, U, D };

constexpr bool no = false;
constexpr bool yes = true;

} // namespace

void build_items()
{
    (item[0] = Item("amber blue", "blue AMBER", 52))
        .SetStop("The amber is tightly gripped by the claw.", 30)
        .Special = yes;
    (item[1] = Item("bag ethereal", "ethereal BAG", 35))
        .SetTwo("You've created a potion of fire breathing.", 6, no, no, no)
        .SetUse("There's nothing inside the bag.", yes)
        .SetPart({14}, "")
        .Special = yes;
    (item[2] = Item("boots hide demon", "demonhide BOOTS", Room_End))
        .SetWear("Your feet gain resistance to intense heat.")
        .Special = yes;
    (item[3] = Item("eye", "seeing EYE", 48))
        .SetTwo("Combining those two items would likely cause a cosmic catastrophe.", 21, yes, no, no)
        .Special = yes;
    (item[4] = Item("staff", "wizardry STAFF_portal STAFF", 24))
        .SetTwo("The staff can now control portals.", 10, no, no, no)
        .SetUse("The staff needs a gem to activate its power.", yes)
        .SetStop("The staff is encased within solid ice.", 37)
        .Special = yes;
    (item[5] = Item("acid", "caustic ACID", 27))
        .SetTwo("The corrosive liquid burns the troll and it falls screaming into the chasm.", 47, no, no, no);
    (item[6] = Item("beaker potion mixture",
                    "On the shelf sits a large glass BEAKER with an unfinished mixture_fire POTION", 21))
        .SetTwo("Roaring fire shoots from your mouth which melts the ice and frees the staff.", 37, no, yes, no)
        .SetUse("The mixture needs volcanic essence to complete it.", no);
    (item[7] = Item("bow arrows arrow", "BOW & arrows", 0))
        .SetTwo("The arrow pierces the imp's throat and it crumbles to ashes.", 38, no, no, no);
    (item[8] = Item("matches box match matchbox", "match BOX", Room_End))
        .SetTwo("The blast releases a torrent of rushing water.", 36, no, no, yes);
    (item[9] = Item("candle", "thick CANDLE", 54))
        .SetTwo("The candle ignites but the exposed flame soon goes out from a random gust.", 8, yes, no, no);
    (item[10] = Item("coal diamond hunk", "COAL hunk_perfect DIAMOND", Room_End))
        .SetTwo("The apparatus clanks noisily and hisses for a few minutes before finishing.", 35, no, no, no);
    item[11] = Item("cog wheel", "COG wheel", Room_End);
    (item[12] = Item("compass lodestone lode", "lodestone COMPASS", 31))
        .SetUse("There's no need to use the compass here.", no);
    (item[13] = Item("dust", "levitation DUST", 50))
        .SetTwo("The slab slowly rises upward and tips out of the way.", 44, no, no, no);
    (item[14] = Item("essence", "volcanic ESSENCE", 56))
        .SetStop("The vaporous essence needs a special container.", Item_End);
    (item[15] = Item("filter nose", "nose FILTER", 22))
        .SetWear("You're now protected from toxic fumes.")
        .Cull = &item[12];
    (item[16] = Item("flute bone", "bone FLUTE", 15))
        .SetTwo("The shrill high-pitched noise cracks the crystal into a thousand pieces.", 33, no, yes, no)
        .SetUse("A shrill high-pitched noise emanates from the flute.", no);
    (item[17] = Item("grease oil lube", "cooking GREASE", 28))
        .SetTwo("The lamp can't use the grease as fuel.", 19, yes, no, no);
    (item[18] = Item("knife", "carving KNIFE", 26))
        .SetTwo("The orc gurgles weakly as you quietly slit its throat.", 40, no, no, no);
    (item[19] = Item("lamp lantern brass", "brass LAMP", 57))
        .SetUse("The lamp needs a candle to function.", yes)
        .SetPart({9}, "")
        .SetLight("")
        .Cull = &item[1];
    (item[20] = Item("lever", "notched LEVER", 40))
        .SetTwo("The boulder quickly rolls down the stairs and loudly impacts something below.", 31, no, no, no);
    (item[21] = Item("mirror pocket glass", "pocket MIRROR", 14))
        .SetTwo("You reflect the basilisk's gaze back onto itself and it turns to stone.", 28, no, no, no);
    (item[22] = Item("code notes number combination", "dig NOTES", 29))
        .SetTwo("You turn the lock's dials to the right number and open the locker.", 39, no, yes, no)
        .SetUse("Inside the pages you find an entry with a tumbler lock code.", no);
    (item[23] = Item("prism", "clear PRISM", 53))
        .SetTwo("The refracted rainbow light overloads the claw and it releases its grip.", 30, no, no, no);
    (item[24] = Item("scroll shrink", "diminution SCROLL", 55))
        .SetTwo("The spell reduces the scorpion to normal size and you crush it underfoot.", 43, no, yes, no)
        .SetUse("Shrink Insect: read this when near an insect, arachnid, or similar.", no);
    (item[25] = Item("shackle ring", "round SHACKLE", 4))
        .SetTwo("The trapdoor creaks open after some effort.", 46, no, no, no);
    (item[26] = Item("shovel", "strong SHOVEL", 36))
        .SetTwo("You clear the way and the cart rolls downward against the ledge.", 42, no, no, no);
    (item[27] = Item("dynamite stick fuse", "dynamite STICK", Room_End))
        .SetLight("");
    (item[28] = Item("basilisk lizard",
                     "A large brown BASILISK with pale yellow eyes and a forked tongue lies in wait", 46))
        .Special = yes;
    (item[29] = Item("cart",
                     "A large mine CART sits on a raised area of the rails"
                     "_The mine cart is next to the ledge and aids climbing", 34))
        .SetUse("The heavy rocks prevent the cart from moving.", no)
        .SetExit("The ledge is too high to reach.", {U});
    (item[30] = Item("claw ray white beam",
                     "Affixed is a clenched metal CLAW being struck by a white ray of light", 52))
        .SetUse("You can't force the claw to open.", no);
    (item[31] = Item("crane boulder pulley",
                     "A strong pulley CRANE holds a heavy round boulder overhead", 43))
        .SetUse("The lever needed to control the crane is missing.", no);
    (item[32] = Item("crusher",
                     "This area houses an inactive CRUSHER which is filled to capacity"
                     "_The repaired CRUSHER is ready to use", 33))
        .SetUse("To repair the crusher you need a cog and some grease.", yes)
        .SetPart({11, 17}, "You've repaired the crusher.")
        .SetHid(10, "The machine activates and loudly crushes its contents.");
    (item[33] = Item("crystal barrier",
                     "Enchanted CRYSTAL forms a spanning barrier across the south exit", 8))
        .SetExit("The solid crystal is impassable.", {S});
    (item[34] = Item("doors door",
                     "The massive pair of forged double DOORS are closed to the south"
                     "_The doors have buckled enough to allow entry", 42))
        .SetExit("The mechanism to open the doors is on the other side.", {S});
    (item[35] = Item("furnace pressure",
                     "The largest apparatus here is a pressure FURNACE used for transmutation", 20))
        .SetUse("The device is currently set to transform coal.", no);
    (item[36] = Item("gates gate sluice",
                     "Closed leaking sluice GATES keep the lake mostly full"
                     "_Water levels at the lake and spring have been lowered", 11))
        .SetUse("The gates can't be operated by one person alone.", no)
        .SetPart({27}, "The dynamite can now be detonated safely.");
    (item[37] = Item("ice block",
                     "A great block of translucent crystalline ICE rests here", 24))
        .SetTwo("The flute's sound doesn't affect the ice.", 16, yes, no, no);
    (item[38] = Item("imp",
                     "An evil flying IMP with vicious teeth and claws guards the kitchen", 25))
        .SetExit("The imp quickly swoops down and proceeds to savagely rip into your flesh.", {E})
        .Special = yes;
    (item[39] = Item("locker lock tumbler",
                     "Standing tall is a solid metal LOCKER secured with a tumbler lock", 41))
        .SetUse("You try random combinations to no effect.", no)
        .SetHid(27, "");
    (item[40] = Item("orc guard body corpse",
                     "Snoring loudly is an ORC guard sleeping in the south-west corner"
                     "_The dead ORC guard lies slumped on the floor", 2))
        .SetTwo("There's not enough room to use the bow here.", 7, yes, no, no)
        .SetExit("Your action awakens the orc who quickly slashes you with its sharp scimitar.", {SW})
        .SetHid(8, "")
        .Special = yes;
    (item[41] = Item("portal",
                     "A swirling PORTAL of blackness stands to the south-east"
                     "_The portal is now safe to enter", 5))
        .SetTwo("The staff pulsates brightly and changes the portal's composition.", 4, no, no, no)
        .SetExit("The protections woven into the portal prevent you from entering.", {SE});
    (item[42] = Item("rocks rock pile",
                     "Heavy sharp ROCKS form a significant pile on top of the track", 34))
        .SetUse("You'll badly injure your hands if you touch the rocks.", no);
    (item[43] = Item("scorpion",
                     "Scuttling around is a monstrous giant SCORPION that guards the way west", 12))
        .SetTwo("There's not enough acid to be effective against the scorpion.", 5, yes, no, no)
        .SetExit("You're stung by the venomous tail and torn apart by two massive pincers.", {W})
        .Special = yes;
    (item[44] = Item("slab concrete",
                     "An extremely heavy SLAB of smooth concrete covers the floor", 54))
        .SetExit("The slab is far too heavy to move with physical strength.", {D});
    (item[45] = Item("statues statue sand",
                     "Petrified human STATUES stand partially sunken into the soft sand", 46))
        .SetHid(2, "")
        .SetStop("Nearing the statues takes you by the basilisk whose gaze turns you to stone.", 28);
    (item[46] = Item("trapdoor",
                     "Hidden in a darkened location is a metal TRAPDOOR that is closed", 23))
        .SetExit("The ring needed to pull open the trapdoor isn't there.", {D});
    (item[47] = Item("troll",
                     "A brutish TROLL brandishing a heavy mace patrols the mine entrance", 6))
        .SetExit("Blows from the troll's mace snap your bones and knock you into the chasm.", {N})
        .Special = yes;
    (item[48] = Item("wall east illusion",
                     "Something seems odd about the WALL to the east"
                     "_The wall illusion is gone and the exit east is visible", 9))
        .SetTwo("The eye dispels the illusion and reveals a previously hidden exit.", 3, no, no, no)
        .SetUse("The wall seems real enough but you have lingering doubts.", no);
    (item[49] = Item("water flood",
                     "Deep WATER has flooded the north-eastern route"
                     "_The flooding has drained and the north-east is now accessible", 17))
        .SetExit("Flooding prevents access to that region.", {NE});

    setup_player("Skarnwick 2: Stonevein - 1.0",
                 "Explore a subterranean region deep beneath the surface of the earth.", "save.sk2");
}
