// Using items alone and together, and the item state changes beneath: states
// running out, lights and wearables, parts, searching and combinations.
#include <gtest/gtest.h>

#include "Game1Ids.h"
#include "CaseName.h"
#include "TestSupport.h"

using namespace g1;

namespace {

// Each row gives a starting place, an optional setup, one command using one or two items, and the
// exact reply. The parameterised test checks the reply and that the game goes on. What a command
// does to the items themselves is left to the separate tests further down, which look at
// locations, states and load directly.
struct Use {
    const char* what;
    uint32_t where;
    void (*setup)();
    const char* command;
    const char* reply;
};

// Rows often come in pairs that differ in one condition. The lantern without oil reports the
// missing oil, and once its Part entry for the oil is true it asks to be lit, so parts are checked
// before lighting. Key and gate give the same reply in either order, but when nothing relates two
// items the reply names them in the order typed.
const Use uses[] = {
    {"plain item alone", Shed, nullptr, "crowbar", "The crowbar can't be used alone. Try a combo with another item."},
    {"use text", Roof, nullptr, "use safe", "The safe is securely locked."},
    {"use text that waits for parts", Shed, [] { carry({Lantern}); }, "use lantern", "There's no oil in the lantern."},
    {"light that needs its lighter", Shed,
     [] { carry({Lantern}); item[Lantern].Part.first[&item[Oil]] = true; }, "lantern",
     "You need to light the lantern with something."},
    {"lit light goes out", Shed, [] { lit_lantern(); }, "lantern", "Lantern no longer lit."},
    {"lit light in harsh ground", Basement, [] { lit_lantern(); }, "lantern",
     "You can't put out items at this location."},
    {"wearable lying here is taken and worn", Canyon, [] { item[Bracelet].loc = Canyon; }, "use bracelet",
     "The bracelet can be worn. You can endure extreme cold."},
    {"worn item comes off", Canyon, [] { carry({Bracelet}); item[Bracelet].on = 1; }, "bracelet",
     "Bracelet no longer worn."},
    {"worn item in harsh ground", Cave, [] { carry({Bracelet}); item[Bracelet].on = 1; }, "bracelet",
     "You can't unequip items at this location."},
    {"wearable at the carry limit", Cave, [] { carry({1, 2, 3, 4, 6, 7}); }, "beads", "Beads: at carry limit."},
    {"barrier in its first state", Fence, nullptr, "gate", "The gate is securely locked."},
    {"deadly presence falls through", Outside, nullptr, "cyclops",
     "The cyclops can't be used alone. Try a combo with another item."},
    {"solo combination with its partner here", Ground, [] { carry({Sphere}); }, "sphere",
     "A searing flash of sunlight engulfs the area and destroys the shadow."},
    {"solo item away from its partner", Shed, [] { carry({Sphere}); }, "sphere",
     "Activating the device causes an instant flash of sunlight."},
    {"searching reveals the hidden item", Branches, [] { item[Harpy].loc = Room_End; }, "nest",
     "Checking the nest reveals something."},
    {"nothing relates the two", Shed, [] { carry({Brick}); }, "use brick crowbar",
     "The brick and crowbar can't be used together."},
    {"nothing relates the two, other order", Shed, [] { carry({Brick}); }, "use crowbar with brick",
     "The crowbar and brick can't be used together."},
    {"combination", Fence, [] { carry({Key}); }, "use key gate",
     "The key fits so you unlock the gate and push it open."},
    {"combination, partner first", Fence, [] { carry({Key}); }, "use gate key",
     "The key fits so you unlock the gate and push it open."},
    {"hint changes nothing", Roof, [] { carry({Hammer}); }, "hammer safe", "You'll need a lot more force than that."},
    {"unready partner", Battlements, [] { carry({Tinderbox}); }, "use tinderbox cannon",
     "The cannon needs a fuse and explosive powder."},
    {"unready light with its lighter", Battlements, [] { carry({Tinderbox}); }, "use cannon tinderbox",
     "The cannon needs a fuse and explosive powder."},
    {"lighting with the lighter", Shed,
     [] { carry({Lantern, Tinderbox}); item[Lantern].Part.first[&item[Oil]] = true; }, "use tinderbox lantern",
     "A glowing light is cast by the lantern."},
    {"lighting a lit light", Shed, [] { lit_lantern(); carry({Tinderbox}); }, "lantern tinderbox",
     "Lantern already lit."},
    {"part into container", Pool, [] { carry({Bottle}); }, "use bottle water", "You put the water into the bottle."},
    {"part with a completion text", Chamber, [] { carry({Shard}); }, "put shard onto stand",
     "The shard is now properly placed."},
    {"fixture part stays", Cottage, [] { carry({Lantern}); }, "use oil lantern", "You put the oil into the lantern."},
};

// Lets a failing row be printed through print_case; it must share a namespace with Use to be
// found.
void PrintTo(const Use& c, std::ostream* os) { print_case(c, os); }

class Using : public ::testing::TestWithParam<Use> {};

TEST_P(Using, Replies)
{
    const Use& u = GetParam();
    new_world();
    // Placed before the command because the same words can give different replies elsewhere: the
    // sphere destroys the shadow on the Ground but merely flashes in the Shed.
    player.loc = u.where;
    if (u.setup)
        u.setup();
    EXPECT_EQ(run(u.command), u.reply) << u.what;
    EXPECT_EQ(player.over, Over::Playing) << u.what;
}

INSTANTIATE_TEST_SUITE_P(Commands, Using, ::testing::ValuesIn(uses), CaseName());

// Names the gate first, so the key must be recognised as the tool from the second slot. Both items
// end at Room_End, which stands for being out of the world, and the load falls from 1 to 0.
TEST(Using, CombinationUsesUpToolAndObstacle)
{
    new_world();
    player.loc = Fence;
    carry({Key});
    run("use gate key");
    EXPECT_EQ(item[Key].loc, Room_End);
    EXPECT_EQ(item[Gate].loc, Room_End);
    EXPECT_EQ(player.load, 0u);
    // Walking north shows that the way is open in play, beyond the gate's changed location.
    EXPECT_EQ(run("n"), "Moved north. Unlocked fast-travel to the cemetery.");
}

TEST(Using, HintsAndRefusalsChangeNothing)
{
    new_world();
    player.loc = Battlements;
    carry({Tinderbox, Hammer});
    // The safe is brought here from the roof so that the hammer has it within reach.
    item[Safe].loc = Battlements;
    // Taken after the setup, so that the moved safe and the two carried items count as the
    // starting point, not as changes.
    const auto before = item;
    const uint32_t load = player.load;
    // These cover an unready partner, a hint, two items that are elsewhere, and an unready item
    // used alone.
    for (const char* command : {"use tinderbox cannon", "hammer safe", "use crowbar gate", "cannon"})
        run(command);
    for (uint32_t i = 0; i < Item_End; ++i) {
        EXPECT_EQ(item[i].loc, before[i].loc) << i;
        EXPECT_EQ(item[i].Desc.second, before[i].Desc.second) << i;
        EXPECT_EQ(item[i].on, before[i].on) << i;
    }
    EXPECT_EQ(player.load, load);
}

// The nest leaves the world and the tinderbox appears at the nest's old location, Branches. The
// search hands over a place, so the hidden item lands on the ground and not in the inventory.
TEST(Using, SearchingPutsTheHiddenItemWhereTheHolderWas)
{
    new_world();
    player.loc = Branches;
    item[Harpy].loc = Room_End;
    run("use nest");
    EXPECT_EQ(item[Nest].loc, Room_End);
    EXPECT_EQ(item[Tinderbox].loc, Branches);
}

TEST(ItemChanges, RunningOutOfStates)
{
    new_world();
    // An ordinary one-state item leaves the world, and the inventory.
    carry({Brick});
    // The brick has no further state, so advancing removes it, and the load must fall from 1 to 0
    // with it.
    item[Brick].advance();
    EXPECT_EQ(item[Brick].loc, Room_End);
    EXPECT_EQ(player.load, 0u);
    // A relic and a kept item stay where they are.
    carry({Jade});
    item[Jade].advance();
    EXPECT_EQ(item[Jade].loc, Carried);
    // The oil is marked as fitted by hand so that advancing has something to use up. The lantern
    // stays in the hut but its oil entry is cleared, so it has to be filled again.
    item[Lantern].Part.first[&item[Oil]] = true;
    item[Lantern].advance();
    EXPECT_EQ(item[Lantern].loc, Hut);
    EXPECT_FALSE(item[Lantern].Part.first[&item[Oil]]);
    // A fixture moves to its second state; a nameless one lets go of what it hides.
    item[Safe].advance();
    EXPECT_EQ(item[Safe].Desc.second, 1u);
    // The page turns up on the roof, where the safe is, at the same step that moves the safe to
    // its second state.
    EXPECT_EQ(item[Page].loc, Roof);
    item[Mud].advance();
    EXPECT_EQ(item[Mud].Desc.second, 1u);
    EXPECT_EQ(item[Mud].loc, Paddock);
}

TEST(ItemChanges, RemovingAndReleasing)
{
    new_world();
    // The crowbar is not carried here, so removing it must leave the load at 0 and not lower it.
    item[Crowbar].remove();
    EXPECT_EQ(player.load, 0u);
    player.loc = Floor;
    item[Lantern].on = 1;
    item[Lantern].release();
    EXPECT_EQ(item[Lantern].on, 0u);
    player.loc = Basement;
    // Lit again because the release before put it out. The player's location is what differs now:
    // in the basement, where the lantern can't be put out by command either, release leaves it
    // lit.
    item[Lantern].on = 1;
    item[Lantern].release();
    EXPECT_EQ(item[Lantern].on, 1u);
}

TEST(ItemChanges, AHiddenItemComesIntoTheWorldOnlyOnce)
{
    // Removing an item again, as the arrival rules do, must not bring back what it
    // hid once that has gone.
    new_world();
    item[Cupboard].remove();
    EXPECT_EQ(item[Sling].loc, Loft);
    item[Sling].remove();
    // A hidden item waits at Room_End and also returns there when removed, so its location alone
    // can't tell "not yet found" from "found and gone". The second removal must therefore know
    // that the cupboard has already let go.
    item[Cupboard].remove();
    EXPECT_EQ(item[Sling].loc, Room_End);

    // A kept item whose last text is nameless lets go only once.
    new_world();
    item[Bottle].Two.Keep = true;
    item[Bottle].Desc.first = {"empty"};
    item[Bottle].Hid.first = &item[Sling];
    item[Bottle].advance();
    EXPECT_EQ(item[Sling].loc, Basement);
}

TEST(ItemChangesDeath, ContentDefects)
{
    new_world();
    // Hidden items must be out of the world until released, and the crowbar is already lying in
    // it. As every block runs in its own child process, this altered cupboard is not seen by the
    // checks below.
    EXPECT_DEATH(
        {
            item[Cupboard].Hid.first = &item[Crowbar];
            item[Cupboard].release();
        },
        literal("Assertion failed: Hid.first->loc == Room_End, file Source/Engine/Change.cpp"));
    // Advancing with true also needs a further entry in Word, which the key lacks.
    EXPECT_DEATH(item[Key].advance(true),
                 literal("Assertion failed: Word.second + 1 < Word.first.size(), file Source/Engine/Change.cpp"));
    // apply works on a single noun and combine on two, so each is given the other's count: two
    // nouns here, one in the next block.
    EXPECT_DEATH(
        {
            player.noun[0] = &item[Key];
            player.noun[1] = &item[Gate];
            player.apply();
        },
        literal("Assertion failed: p1 && !p2, file Source/Engine/Use.cpp"));
    EXPECT_DEATH(
        {
            player.noun = {&item[Key]};
            player.combine();
        },
        literal("Assertion failed: p1 && p2, file Source/Engine/Use.cpp"));
    EXPECT_DEATH(player.named_any(std::vector<uint32_t>()),
                 literal("Assertion failed: Find.size(), file Source/Engine/Use.cpp"));
    // The parentheses make a vector of one element, Item_End, the first index out of range. Braces
    // would make a list of two values.
    EXPECT_DEATH(player.named_any(std::vector<uint32_t>(1, Item_End)),
                 literal("Assertion failed: i < Item_End, file Source/Engine/Use.cpp"));
    EXPECT_DEATH(
        {
            player.noun = {&item[Key]};
            player.held();
        },
        literal("Assertion failed: p2, file Source/Engine/Use.cpp"));
    // Area_End is one past the last valid area, so it is the smallest value that must be refused.
    EXPECT_DEATH(
        {
            player.verb.first = Fast;
            player.verb.second = Area_End;
            player.fast();
        },
        literal("Assertion failed: verb.second < Area_End, file Source/Engine/Move.cpp"));
}

TEST(HookQueries, NamedNamedAnyAndHeld)
{
    new_world();
    player.noun = {&item[Gate], &item[Key]};
    // The key sits in the second slot, so one name matches either slot. A pair matches in any
    // order but needs both names, while named_any is content with one.
    EXPECT_TRUE(player.named(Key));
    EXPECT_TRUE(player.named(Key, Gate));
    EXPECT_FALSE(player.named(Key, Brick));
    EXPECT_TRUE(player.named_any({Brick, Gate}));
    EXPECT_FALSE(player.named_any({Brick, Hammer}));
    // Nothing is carried in this test, so held chooses by the kind of item and not by what is in
    // the inventory.
    EXPECT_EQ(player.held(), &item[Key]); // the gate is a fixture
    player.noun = {&item[Net], &item[Shadow]};
    EXPECT_EQ(player.held(), &item[Net]);
}

TEST(Score, CountsRelicsAndWins)
{
    new_world();
    EXPECT_EQ(run("score"), "Drop 5 more relics at the start.");
    // Four of the five relics are put in the shed, the starting place, leaving one and the
    // singular "relic" in the reply.
    for (uint32_t r : {Bracelet, Jade, Sickle, Skull})
        item[r].loc = Shed;
    EXPECT_EQ(run("score"), "Drop 1 more relic at the start.");
    // A carried relic does not count yet: the number stays at 1 until the sphere lies in the shed.
    item[Sphere].loc = Carried;
    EXPECT_EQ(run("score"), "Drop 1 more relic at the start.");
    EXPECT_EQ(player.over, Over::Playing);
    item[Sphere].loc = Shed;
    EXPECT_EQ(run("score"), " You've solved the secrets of the Duskmere and found the relics.\n\n"
                            " Other games in the Skarnwick series are available for your enjoyment.");
    // The win is set by running the command once all five relics are in place, which is why the
    // state is read after the reply.
    EXPECT_EQ(player.over, Over::Won);
}

// The score command can end the game, so this checks that help leaves player.over alone as well as
// giving its reply.
TEST(Score, HelpNeverEndsTheGame)
{
    new_world();
    EXPECT_EQ(run("help"), "Continue your quest.");
    EXPECT_EQ(player.over, Over::Playing);
}

} // namespace
