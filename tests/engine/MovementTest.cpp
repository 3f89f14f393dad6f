// Walking, entry conditions, blocking items, fast travel and what happens on
// arrival: unlocking, arrival texts, culling, light saving and the lantern
// clean-up.
#include <gtest/gtest.h>

#include "Game1Ids.h"
#include "CaseName.h"
#include "TestSupport.h"

using namespace g1;

namespace {

// A walk starts in one room and ends in another, or in the same one when it is refused. The setup
// is a plain function pointer, so its lambdas can capture nothing.
struct Walk {
    const char* what;
    uint32_t from;
    void (*setup)();
    const char* command;
    const char* reply;
    uint32_t to;
};

// Neighbouring rows often differ in one condition, which shows what the rule depends on: a lit
// lantern on the floor does not open the dark way west, while the same lantern carried does.
// Setting Desc.second to 1 moves an item past its first state, where it no longer blocks.
const Walk walks[] = {
    {"no exit", Shed, nullptr, "s", "You can't go south.", Shed},
    {"no exit even where a blocker lists it", Fence, nullptr, "e", "You can't go east.", Fence},
    {"light needed, none", Floor, nullptr, "w", "You need a source of light to go west.", Floor},
    {"light carried but not lit", Floor, [] { carry({Lantern}); }, "w", "You need a source of light to go west.", Floor},
    {"lit light lying in the room", Floor,
     [] { item[Lantern].loc = Floor; item[Lantern].on = 1; }, "w", "You need a source of light to go west.", Floor},
    {"lit light carried", Floor, lit_lantern, "w", "Moved west.", Basement},
    {"wearable not worn", Canyon, [] { carry({Bracelet}); }, "w", "You can't stand the cold and have to retreat.",
     Canyon},
    {"wearable worn", Canyon, [] { carry({Bracelet}); item[Bracelet].on = 1; }, "w",
     "Moved west. The bracelet protects you from the cold.", Cave},
    {"holy barrier", Barrier, nullptr, "n", "A holy barrier blocks entry to disbelievers.", Barrier},
    {"beads worn", Barrier, [] { carry({Beads}); item[Beads].on = 1; }, "n",
     "Moved north. The barrier briefly drops and lets you pass.", Church},
    {"entry condition before blocking item", Outside, nullptr, "e",
     "The cyclops cracks open your skull with several powerful swings of its club.", Outside},
    {"blocking item", Fence, nullptr, "n", "The gate is securely locked.", Fence},
    {"blocker past its first state", Paddock, [] { item[Mud].Desc.second = 1; }, "sw", "Moved south-west.", Barn},
    {"first arrival on a node unlocks", Road, nullptr, "n", "Moved north. Unlocked fast-travel to the farm.",
     Paddock},
    {"arrival text", Shaft, [] { item[Well].Desc.second = 1; }, "d", "Moved down. You reached the bottom safely.",
     Bottom},
    {"arrival text after the climb", Glacier, [] { item[Rock].Desc.second = 1; }, "u",
     "Moved up. The climb was exhausting.", Top},
};

void PrintTo(const Walk& c, std::ostream* os) { print_case(c, os); }

class Walking : public ::testing::TestWithParam<Walk> {};

TEST_P(Walking, RepliesAndWhereThePlayerEnds)
{
    const Walk& w = GetParam();
    // The order matters: the reset comes first, then the starting room, then the setup, which may
    // rely on both.
    new_world();
    player.loc = w.from;
    if (w.setup)
        w.setup();
    EXPECT_EQ(run(w.command), w.reply) << w.what;
    // The room is checked as well as the reply, so a refused walk that still moved the player
    // would fail.
    EXPECT_EQ(player.loc, w.to) << w.what;
}

INSTANTIATE_TEST_SUITE_P(Moves, Walking, ::testing::ValuesIn(walks), CaseName());

TEST(Movement, DeadlyBlockerKills)
{
    // The first element is spelled as std::pair so that the list's type can be deduced from it;
    // the other two are then plain braces.
    for (auto [from, command] : {std::pair{Outside, "n"}, {Ground, "u"}, {Portcullis, "s"}}) {
        new_world();
        player.loc = from;
        run(command);
        EXPECT_EQ(player.over, Over::Died) << command;
        // Death strikes before the move is made, so the player is still in the room the command
        // was given in.
        EXPECT_EQ(player.loc, from);
    }
}

TEST(Movement, UnlockingHappensOnlyOnce)
{
    new_world();
    // The Road is one step south of the farm's node, so the walk north, back and north again
    // arrives there twice, and the second arrival has nothing left to unlock.
    player.loc = Road;
    EXPECT_EQ(run("n"), "Moved north. Unlocked fast-travel to the farm.");
    EXPECT_EQ(run("s"), "Moved south.");
    EXPECT_EQ(run("n"), "Moved north.");
}

TEST(Movement, FastTravel)
{
    new_world();
    // The Shaft is not a node, and that refusal comes even for the start, which is unlocked from
    // the opening.
    player.loc = Shaft;
    EXPECT_EQ(run("start"), "You can't fast-travel from this location.");
    // The Shed is the start's own node: travel is allowed from here, so the replies are now about
    // the destination, first a locked one and then the one the player stands on.
    player.loc = Shed;
    EXPECT_EQ(run("inn"), "You haven't unlocked the inn yet.");
    EXPECT_EQ(run("start"), "You're already at the start.");
}

TEST(Movement, FastTravelFromANodeSkipsEveryArrivalRule)
{
    new_world();
    player.loc = Centre;
    // The flags are set by hand because a new game has just the start unlocked.
    area[2].unlocked = true; // forest
    area[7].unlocked = true; // inn
    lit_lantern();
    EXPECT_EQ(run("inn"), "Fast-travelled to the inn.");
    EXPECT_EQ(player.loc, Floor);
    // Walking into this same room from the Basement puts the lantern out; fast travel leaves it
    // lit.
    EXPECT_EQ(item[Lantern].on, 1u);
    EXPECT_EQ(run("forest"), "Fast-travelled to the forest.");
    EXPECT_EQ(run("forest"), "You're already at the forest.");
    EXPECT_FALSE(area[0].unlocked);
}

TEST(Movement, LeavingHarshGroundPutsLightsOut)
{
    // A fixture part that cannot go along: the light is spent.
    new_world();
    // The Basement is harsh ground and the Floor to its east is normal ground, so this step is the
    // one that triggers the rule.
    player.loc = Basement;
    lit_lantern();
    EXPECT_EQ(run("e"), "Moved east. Unlocked fast-travel to the inn. No oil left in lantern.");
    EXPECT_EQ(item[Lantern].on, 0u);
    // The oil's flag is cleared, so the lantern must be filled again before it can be lit.
    EXPECT_FALSE(item[Lantern].Part.first[&item[Oil]]);

    // A part that goes along is saved.
    new_world();
    player.loc = Basement;
    carry({Lantern});
    // The part map is replaced whole, leaving the brick as the lantern's one part. A brick can be
    // carried, so it stays in and the reply speaks of saving it.
    item[Lantern].Part.first = {{&item[Brick], true}};
    item[Lantern].on = 1;
    EXPECT_EQ(run("e"), "Moved east. Unlocked fast-travel to the inn. You put out the lantern to save the brick.");
    EXPECT_EQ(item[Lantern].on, 0u);
    EXPECT_TRUE(item[Lantern].Part.first[&item[Brick]]);

    // Walking into harsh ground keeps it lit.
    new_world();
    player.loc = Floor;
    lit_lantern();
    EXPECT_EQ(run("w"), "Moved west.");
    EXPECT_EQ(item[Lantern].on, 1u);

    // Only a light of one part is put out.
    new_world();
    player.loc = Basement;
    carry({Lantern});
    // Two parts in the map, so the same walk as above leaves the lantern on and adds nothing to
    // the reply.
    item[Lantern].Part.first = {{&item[Brick], true}, {&item[Key], true}};
    item[Lantern].on = 1;
    EXPECT_EQ(run("e"), "Moved east. Unlocked fast-travel to the inn.");
    EXPECT_EQ(item[Lantern].on, 1u);

    // A lit light left lying goes out too, on any arrival on normal ground.
    new_world();
    player.loc = Floor;
    lit_lantern();
    // Dropping does not put the lantern out; the step south does, although the lantern stays
    // behind in the other room.
    EXPECT_EQ(run("drop lantern"), "Dropped lantern.");
    EXPECT_EQ(run("s"), "Moved south. No oil left in lantern.");
    EXPECT_EQ(item[Lantern].on, 0u);
}

TEST(Movement, CullingWaitsForNormalGround)
{
    new_world();
    player.loc = Barrier;
    // Beads and sphere make a load of 2. With the sphere in hand the beads are due to go, but
    // arriving in the church keeps them and arriving back at the barrier removes them, which
    // leaves a load of 1.
    carry({Beads});
    item[Beads].on = 1;
    carry({Sphere});
    EXPECT_EQ(run("n"), "Moved north. The barrier briefly drops and lets you pass.");
    EXPECT_EQ(item[Beads].loc, Carried);
    EXPECT_EQ(run("s"), "Moved south.");
    EXPECT_EQ(item[Beads].loc, Room_End);
    EXPECT_EQ(player.load, 1u);
    // The beads were what opened the barrier, so the way north is shut again.
    EXPECT_EQ(run("n"), "A holy barrier blocks entry to disbelievers.");

    // Its Cull item lying where the player arrives culls nothing; carried out,
    // it takes a culled light, wherever that lies, with the light's lighter and
    // its part, put in or not.
    new_world();
    // The link is set by the test: carrying the net now makes the lantern due for culling.
    item[Lantern].Cull = &item[Net];
    carry({Tinderbox});
    player.loc = Floor;
    item[Net].loc = Country;
    // The room is remembered so that the first arrival, where the net lies on the ground, can be
    // shown to leave the lantern where it was.
    const uint32_t lantern_room = item[Lantern].loc;
    ASSERT_NE(lantern_room, Room_End);
    EXPECT_EQ(run("s"), "Moved south.");
    EXPECT_EQ(item[Lantern].loc, lantern_room);
    EXPECT_EQ(run("get net"), "Took net.");
    EXPECT_EQ(run("n"), "Moved north. Unlocked fast-travel to the inn.");
    for (uint32_t gone : {Lantern, Tinderbox, Oil})
        EXPECT_EQ(item[gone].loc, Room_End) << item[gone].name();
    // The load went from 1 with the tinderbox to 2 with the net, and back to 1 when the tinderbox
    // was culled.
    EXPECT_EQ(player.load, 1u);
}

TEST(Movement, LanternCleanUpOnceBottleAndCupboardHaveGone)
{
    new_world();
    player.loc = Basement;
    // The load is 1 with the lantern and 2 once the bottle is taken. The clean-up needs both the
    // bottle taken and the cupboard gone, so the first arrival just puts the lantern out.
    lit_lantern();
    EXPECT_EQ(run("get bottle"), "Took bottle.");
    EXPECT_EQ(run("e"), "Moved east. Unlocked fast-travel to the inn. No oil left in lantern.");
    EXPECT_EQ(item[Lantern].loc, Carried); // the cupboard still stands in the loft

    // Removing the cupboard does nothing to the lantern by itself; the next arrival does the
    // clean-up, taking the lantern and its oil and leaving the bottle as the load of 1.
    item[Cupboard].remove();
    EXPECT_EQ(run("u"), "Moved up.");
    EXPECT_EQ(item[Lantern].loc, Room_End);
    EXPECT_EQ(item[Oil].loc, Room_End);
    EXPECT_EQ(player.load, 1u);
}

} // namespace
