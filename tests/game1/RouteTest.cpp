// Skarnwick 1 played through the engine from the first command: the whole
// winning route with every reply, and every way the player can die.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

const std::string opening =
    " Skarnwick 1: Duskmere - 1.0. Use help for info.\n Good luck on your quest! Unlocked fast-travel to the start.";

const std::string won =
    " You've solved the secrets of the Duskmere and found the relics.\n\n"
    " Other games in the Skarnwick series are available for your enjoyment.";

// The route in chapters, each starting where the last one ended; a death can be
// staged after any of them.

// The crowbar, the clippers, the lantern and the plank; the net for the harpy
// and the tinderbox from its nest. Ends in the Centre.
const std::vector<Step> tinderbox = {
    {"get crowbar", "Took crowbar."},
    {"n", "Moved north."},
    {"w", "Moved west. Unlocked fast-travel to the garden."},
    {"w", "Moved west."},
    {"d", "The grate is jammed into the ground and your bare hands won't budge it."},
    {"use crowbar grate", "You forced the grate out of the ground."},
    {"d", "Moved down."},
    {"get clippers", "Took clippers."},
    {"u", "Moved up."},
    {"e", "Moved east."},
    {"s", "Moved south."},
    {"s", "Moved south."},
    {"s", "Moved south. Unlocked fast-travel to the forest."},
    {"sw", "Moved south-west."},
    {"w", "The thorns will inflict serious puncture wounds."},
    {"use clippers thorns", "The keen blades have cleared a path."},
    {"w", "Moved west."},
    {"take lamp", "Took lantern."},
    {"s", "Moved south."},
    {"pick up plank", "Took plank."},
    {"n", "Moved north."},
    {"e", "Moved east."},
    {"ne", "Moved north-east."},
    {"ne", "Moved north-east."},
    {"e", "Moved east. Unlocked fast-travel to the hills."},
    {"get net", "Took net."},
    {"forest", "Fast-travelled to the forest."},
    {"se", "Moved south-east."},
    {"u", "Moved up."},
    {"use net harpy", "The net entangles the harpy and she falls to her death."},
    {"search nest", "Checking the nest reveals something."},
    {"get box", "Took tinderbox."},
    {"d", "Moved down."},
    {"nw", "Moved north-west."},
};

// Oil in the lantern, lit at the inn to fetch the bottle from the basement; the
// step out spends the oil. Ends on the inn's Floor.
const std::vector<Step> bottle = {
    {"garden", "Fast-travelled to the garden."},
    {"w", "Moved west."},
    {"get oil", "Oil: use right container."},
    {"put oil in lantern", "You put the oil into the lantern."},
    {"e", "Moved east."},
    {"forest", "Fast-travelled to the forest."},
    {"s", "Moved south."},
    {"sw", "Moved south-west."},
    {"n", "Moved north. Unlocked fast-travel to the inn."},
    {"w", "You need a source of light to go west."},
    {"use lantern", "You need to light the lantern with something."},
    {"light lantern with box", "A glowing light is cast by the lantern."},
    {"w", "Moved west."},
    {"drop box", "Can't drop tinderbox here."},
    {"get bottle", "Took bottle."},
    {"e", "Moved east. No oil left in lantern."},
};

// Oil once more for the cupboard's hinges, after the mud is bridged; the
// cupboard's sling for the cyclops; the salt and the seed pod. Ends Outside.
const std::vector<Step> sling = {
    {"garden", "Fast-travelled to the garden."},
    {"w", "Moved west."},
    {"use lantern oil", "You put the oil into the lantern."},
    {"e", "Moved east."},
    {"forest", "Fast-travelled to the forest."},
    {"w", "Moved west."},
    {"n", "Moved north. Unlocked fast-travel to the farm."},
    {"sw", "You'll sink into the quagmire."},
    {"use plank mud", "You've improvised a bridge."},
    {"sw", "Moved south-west."},
    {"u", "Moved up."},
    {"use cupboard", "The hinges are rusted shut."},
    {"use lantern cupboard", "The oil seeps into the hinges and the cupboard squeaks open."},
    {"get sling", "Took sling."},
    {"d", "Moved down."},
    {"ne", "Moved north-east."},
    {"forest", "Fast-travelled to the forest."},
    {"e", "Moved east."},
    {"se", "Moved south-east. Unlocked fast-travel to the hamlet."},
    {"use sling cyclops", "The shot hits the cyclops in the eye and it crashes down dead."},
    {"n", "Moved north."},
    {"get salt", "Took salt."},
    {"u", "Moved up."},
    {"get seed", "Took seed."},
    {"d", "Moved down."},
    {"s", "Moved south."},
};

// The seed planted, water from the pool, the slug salted for its sprig, the
// vines grown and the bracelet fetched from the crater. Ends in the Field.
const std::vector<Step> bracelet = {
    {"farm", "Fast-travelled to the farm."},
    {"ne", "Moved north-east."},
    {"u", "The hole is far too high to reach."},
    {"put seed into dirt", "The seed is now planted."},
    {"sw", "Moved south-west."},
    {"hills", "Fast-travelled to the hills."},
    {"se", "Moved south-east."},
    {"use bottle water", "You put the water into the bottle."},
    {"nw", "Moved north-west."},
    {"forest", "Fast-travelled to the forest."},
    {"nw", "Moved north-west."},
    {"use salt slug", "The slug quickly shrivels up into a puddle of bubbling slime."},
    {"get sprig", "Took sprig."},
    {"se", "Moved south-east."},
    {"farm", "Fast-travelled to the farm."},
    {"ne", "Moved north-east."},
    {"use bottle dirt", "Vines quickly grow up the side of the volcano."},
    {"u", "Moved up."},
    {"w", "Moved west."},
    {"get bracelet", "Took bracelet."},
    {"e", "Moved east."},
    {"d", "Moved down."},
};

// The bracelet worn into the cave for the beads, the meadow's orchid, and the
// first relic home. Ends in the Shed.
const std::vector<Step> beads = {
    {"sw", "Moved south-west."},
    {"forest", "Fast-travelled to the forest."},
    {"e", "Moved east."},
    {"s", "Moved south."},
    {"s", "Moved south. Unlocked fast-travel to the peaks."},
    {"w", "You can't stand the cold and have to retreat."},
    {"wear bracelet", "The bracelet can be worn. You can endure extreme cold."},
    {"w", "Moved west. The bracelet protects you from the cold."},
    {"get beads", "Took beads."},
    {"e", "Moved east."},
    {"se", "Moved south-east."},
    {"get orchid", "Took orchid."},
    {"nw", "Moved north-west."},
    {"start", "Fast-travelled to the start."},
    {"drop bracelet", "Dropped bracelet."},
    {"score", "Drop 4 more relics at the start."},
};

// The beads worn into the church for the sphere (leaving it, the beads vanish),
// the shadow destroyed, the key from the study, the sphere home. Ends in the
// Shed.
const std::vector<Step> sphere = {
    {"hamlet", "Fast-travelled to the hamlet."},
    {"e", "Moved east."},
    {"n", "A holy barrier blocks entry to disbelievers."},
    {"pray", "Prove you're worthy by wearing a holy item."},
    {"wear beads", "The beads can be worn. A sense of well-being washes over you."},
    {"n", "Moved north. The barrier briefly drops and lets you pass."},
    {"get sphere", "Took sphere."},
    {"s", "Moved south."},
    {"pray", "Nothing happens."},
    {"w", "Moved west."},
    {"forest", "Fast-travelled to the forest."},
    {"e", "Moved east."},
    {"s", "Moved south."},
    {"ne", "Moved north-east."},
    {"use sphere", "A searing flash of sunlight engulfs the area and destroys the shadow."},
    {"e", "Moved east. Unlocked fast-travel to the tower."},
    {"get key", "Took key."},
    {"start", "Fast-travelled to the start."},
    {"drop sphere", "Dropped sphere."},
};

// The turret's rope down the well for the fungi; fungi, orchid and sprig on the
// altar for the sickle. Ends in the Ravine.
const std::vector<Step> sickle = {
    {"tower", "Fast-travelled to the tower."},
    {"w", "Moved west."},
    {"u", "Moved up."},
    {"get rope", "Took rope."},
    {"d", "Moved down."},
    {"e", "Moved east."},
    {"garden", "Fast-travelled to the garden."},
    {"n", "Moved north."},
    {"d", "It's too steep to climb down."},
    {"use rope well", "You tied the rope securely."},
    {"d", "Moved down. You reached the bottom safely."},
    {"get fungi", "Took fungi."},
    {"u", "Moved up."},
    {"s", "Moved south."},
    {"hills", "Fast-travelled to the hills."},
    {"ne", "Moved north-east."},
    {"n", "Moved north."},
    {"use altar", "Druidic Ritual: put fungi, orchid, and a sprig onto altar."},
    {"put fungi on altar", "You put the fungi into the altar."},
    {"put orchid on altar", "You put the orchid into the altar."},
    {"put sprig on altar", "The runes start to glow."},
    {"read runes", "The components vanish and a new item appears."},
    {"get sickle", "Took sickle."},
    {"s", "Moved south."},
    {"sw", "Moved south-west."},
};

// The werewolf slain; the fort's brick and spikes; the sickle home. Ends in
// the Shed.
const std::vector<Step> fort = {
    {"forest", "Fast-travelled to the forest."},
    {"s", "Moved south."},
    {"s", "Moved south."},
    {"use sickle werewolf", "The exotic blade cleaves the werewolf and it disintegrates into dust."},
    {"s", "Moved south. Unlocked fast-travel to the fort."},
    {"get brick", "Took brick."},
    {"sw", "Moved south-west."},
    {"get spikes", "Took spikes."},
    {"ne", "Moved north-east."},
    {"start", "Fast-travelled to the start."},
    {"drop sickle", "Dropped sickle."},
};

// Through the gate with the key, into the crypt with the brick for the skull;
// the hammer from the epitaph. Ends in the Graves.
const std::vector<Step> skull = {
    {"hamlet", "Fast-travelled to the hamlet."},
    {"nw", "Moved north-west."},
    {"ne", "Moved north-east."},
    {"n", "The gate is securely locked."},
    {"use key gate", "The key fits so you unlock the gate and push it open."},
    {"n", "Moved north. Unlocked fast-travel to the cemetery."},
    {"use brick tomb", "The tomb slides with a deep scraping sound and reveals a hidden entrance."},
    {"e", "Moved east."},
    {"get skull", "Took skull."},
    {"w", "Moved west."},
    {"nw", "Moved north-west."},
    {"get hammer", "Took hammer."},
    {"se", "Moved south-east."},
};

// The skull breaks the bones for the powder; the skull home. Ends in the Shed,
// carrying the tinderbox, the spikes, the hammer and the powder.
const std::vector<Step> powder = {
    {"tower", "Fast-travelled to the tower."},
    {"n", "The solid mass of bones is impassable."},
    {"use skull bones", "Green rays shoot from the skull's eye sockets and the bones collapse."},
    {"n", "Moved north."},
    {"get powder", "Took powder."},
    {"s", "Moved south."},
    {"start", "Fast-travelled to the start."},
    {"drop skull", "Dropped skull."},
};

// The barn's string and the powder load the cannon; its shot breaks the safe on
// the inn's roof, and the tinderbox is spent. Ends in the Hall.
const std::vector<Step> cannon = {
    {"farm", "Fast-travelled to the farm."},
    {"sw", "Moved south-west."},
    {"get string", "Took string."},
    {"ne", "Moved north-east."},
    {"fort", "Fast-travelled to the fort."},
    {"nw", "Moved north-west."},
    {"use box cannon", "The cannon needs a fuse and explosive powder."},
    {"put powder in cannon", "You put the powder into the cannon."},
    {"put string in cannon", "The cannon is now ready to be fired."},
    {"use box cannon", "The cannon ball blasts out loudly and hits the inn."},
    {"se", "Moved south-east."},
};

// The spikes in the rock up to the shard, the page from the broken safe, the
// shard on the stand and the page read at the flame; the jade scabbard home
// and the win.
const std::vector<Step> jade = {
    {"peaks", "Fast-travelled to the peaks."},
    {"sw", "Moved south-west."},
    {"u", "It's too steep to climb up."},
    {"use spikes rock", "The spikes are now firmly in the rock."},
    {"u", "Moved up. The climb was exhausting."},
    {"get shard", "Took shard."},
    {"d", "Moved down."},
    {"ne", "Moved north-east."},
    {"inn", "Fast-travelled to the inn."},
    {"u", "Moved up."},
    {"get page", "Took page."},
    {"d", "Moved down."},
    {"fort", "Fast-travelled to the fort."},
    {"s", "Moved south."},
    {"e", "The scorching fire would instantly reduce you to ashes."},
    {"read page", "A properly placed frost shard is required."},
    {"put shard on stand", "The shard is now properly placed."},
    {"read page", "An icy cone surges from the shard and extinguishes the flame."},
    {"e", "Moved east."},
    {"get jade", "Took jade."},
    {"w", "Moved west."},
    {"n", "Moved north."},
    {"start", "Fast-travelled to the start."},
    {"score", "Drop 1 more relic at the start."},
    {"drop jade", "Dropped jade."},
    {"score", won},
};

void play_chapters(const std::vector<const std::vector<Step>*>& chapters)
{
    for (const auto* chapter : chapters) {
        play(*chapter);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(Game1Route, FromTheShedToTheWin)
{
    new_world();
    EXPECT_EQ(player.line, opening);
    player.line.clear();
    play_chapters({&tinderbox, &bottle, &sling, &bracelet, &beads, &sphere, &sickle, &fort, &skull, &powder,
        &cannon, &jade});
    EXPECT_EQ(player.over, 2u);
    EXPECT_EQ(player.load, 0u);
    EXPECT_EQ(player.relics(false), 5u);
}

struct Death {
    const char* what;
    std::vector<const std::vector<Step>*> chapters; // played first, replies checked
    std::vector<std::string> walk;                  // then these commands
    std::string fatal;
    std::string message;
};

const std::vector<std::string> to_centre = {"n", "w", "s", "s", "s"};

std::vector<std::string> from_centre(std::initializer_list<std::string> more)
{
    std::vector<std::string> walk = to_centre;
    walk.insert(walk.end(), more);
    return walk;
}

const std::string cyclops = "The cyclops cracks open your skull with several powerful swings of its club.";
const std::string shadow = "The shadow drains your soul and pulls it into the netherworld.";
const std::string werewolf = "The werewolf pounces and eviscerates you with its ferocious claws and teeth.";
const std::string slug = "Approaching the mistletoe causes the slug to spit poisonous slime onto you.";
const std::string harpy = "The harpy savagely defends her nest and you're knocked out of the tree.";
const std::string drum = "The drum ignites all at once and a large burning explosion engulfs you.";
const std::string blast = "The potent powder engulfs you in a very powerful uncontained explosion.";

const std::vector<const std::vector<Step>*> to_powder = {
    &tinderbox, &bottle, &sling, &bracelet, &beads, &sphere, &sickle, &fort, &skull, &powder};

const Death deaths[] = {
    {"past the cyclops north", {}, from_centre({"e", "se"}), "n", cyclops},
    {"past the cyclops east", {}, from_centre({"e", "se"}), "e", cyclops},
    {"past the shadow east", {}, from_centre({"e", "s", "ne"}), "e", shadow},
    {"past the shadow up", {}, from_centre({"e", "s", "ne"}), "u", shadow},
    {"past the werewolf", {}, from_centre({"s", "s"}), "s", werewolf},
    {"taking the sprig by the slug", {}, from_centre({"nw"}), "get sprig", slug},
    {"using the sprig by the slug", {}, from_centre({"nw"}), "use mistletoe", slug},
    {"taking the nest from the harpy", {}, from_centre({"se", "u"}), "get nest", harpy},
    {"searching the nest by the harpy", {}, from_centre({"se", "u"}), "use nest", harpy},
    {"the tinderbox on the oil drum", {&tinderbox}, {"garden", "w"}, "use box oil", drum},
    {"the oil drum with the tinderbox", {&tinderbox}, {"garden", "w"}, "use drum tinder", drum},
    {"the powder with the tinderbox", to_powder, {}, "use powder box", blast},
    {"the tinderbox with the powder", to_powder, {}, "use box powder", blast},
    {"the powder in the flame", to_powder, {"fort", "s"}, "use powder flame", blast},
};

class Game1Deaths : public ::testing::TestWithParam<Death> {};

TEST_P(Game1Deaths, EndTheGameWithTheirMessage)
{
    const Death& d = GetParam();
    SCOPED_TRACE(d.what);
    new_world();
    play_chapters(d.chapters);
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& command : d.walk) {
        run(command);
        ASSERT_EQ(player.over, 0u) << command;
    }
    const uint32_t where = player.loc;
    EXPECT_EQ(run(d.fatal), d.message);
    EXPECT_EQ(player.over, 1u);
    EXPECT_EQ(player.loc, where);
}

INSTANTIATE_TEST_SUITE_P(Game1, Game1Deaths, ::testing::ValuesIn(deaths));

} // namespace
