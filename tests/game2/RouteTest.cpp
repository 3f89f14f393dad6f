// Skarnwick 2 played through the engine: the whole winning route, chapter by
// chapter with every exact reply (tests/routes/game2.txt), each way to die, and
// the edge cases that only show on the way, each played from the end of a
// chapter of the route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

// Looks an item up by any word it answers to and dereferences the result at once, so the word must
// name an item of the game. The reference points into the live item table: read it again after a
// command and it shows the new place and state.
Item& the(const char* word)
{
    return *item_by_word(word);
}

// Where a probe starts and what it then types, with the exact replies.
struct Probe {
    // The route chapter after which the probe starts. An empty string means the start of the game;
    // null isn't allowed, since the trace below reads its first character.
    const char* after;
    // Must hold at least one step, because the trace quotes steps[0].
    std::vector<Step> steps;
};

// Sets up each probe with its own play_route call and no new_world between them, so a probe relies
// on play_route alone for its position and not on where the previous one ended.
void run_probes(const std::vector<Probe>& probes)
{
    for (const auto& p : probes) {
        SCOPED_TRACE(std::string("after ") + (*p.after ? p.after : "the start") + ", from " + p.steps[0].command);
        play_route(p.after);
        play(p.steps);
        // A step that killed the player or won the game would fail here even if its reply matched.
        // Fatal commands belong in the table of deaths below.
        EXPECT_EQ(player.over, Over::Playing);
    }
}

} // namespace

// Checks the win in two ways, by the game's state and by where the relics lie, so a win declared
// with a relic still carried or left in another room fails.
TEST(Game2Route, TheWholeGameIsWonWithAllFiveRelicsInTheCrawl)
{
    play_route("home");
    EXPECT_EQ(player.over, Over::Won);
    EXPECT_EQ(here().Desc[1], "Crawl");
    for (const char* relic : {"amber", "bag", "boots", "eye", "staff"})
        EXPECT_EQ(the(relic).loc, room_named("Crawl")) << relic;
}

// Each row replays the route to a chapter, walks the lead without dying, then types one fatal
// command. Three things must hold after it: the exact message, the Died state and an unchanged
// location.
TEST(Game2Route, EachWayToDieEndsTheGameWithItsMessage)
{
    struct Death {
        const char* after;
        // Commands between the end of the chapter and the fatal one. Their replies aren't
        // compared, only that the player survives them; it may be empty, as in the dynamite rows.
        std::vector<std::string> lead;
        std::string fatal;
        std::string message;
    };
    // Some deaths have several rows because different commands reach them: the orc wakes both when
    // the player walks south-west and when it is used, the statues kill on get and on use, and the
    // matches and dynamite explode in either word order.
    const std::vector<Death> deaths = {
        {"doors", {"d", "d", "s", "e", "e", "n"}, "n",
         "Blows from the troll's mace snap your bones and knock you into the chasm."},
        {"doors", {"d", "d", "s", "e", "e", "se", "e"}, "e",
         "The imp quickly swoops down and proceeds to savagely rip into your flesh."},
        {"doors", {"d", "d", "s", "s"}, "sw",
         "Your action awakens the orc who quickly slashes you with its sharp scimitar."},
        {"doors", {"d", "d", "s", "s"}, "use orc",
         "Your action awakens the orc who quickly slashes you with its sharp scimitar."},
        {"doors", {"d", "d", "s", "e", "e", "sw", "w", "nw"}, "w",
         "You're stung by the venomous tail and torn apart by two massive pincers."},
        {"maze", {"w"}, "get statues",
         "Nearing the statues takes you by the basilisk whose gaze turns you to stone."},
        {"maze", {"w"}, "use statues",
         "Nearing the statues takes you by the basilisk whose gaze turns you to stone."},
        {"furnace", {"mine", "filter", "n"}, "use matches filter",
         "The fumes are highly flammable and the burning gas instantly turns you to ash."},
        {"locker", {}, "use matches dynamite",
         "The dynamite detonates while you hold it and blows you completely to pieces."},
        {"locker", {}, "use dynamite matches",
         "The dynamite detonates while you hold it and blows you completely to pieces."},
    };
    for (const auto& d : deaths) {
        SCOPED_TRACE(d.fatal + " after " + d.after);
        play_route(d.after);
        for (const auto& command : d.lead) {
            run(command);
            // Stops the test at the first lead command that ends the game, since the fatal command
            // would then be typed into a finished game and its message would say nothing.
            ASSERT_EQ(player.over, Over::Playing) << command;
        }
        // Read after the lead, so it is the room in which the fatal command is typed. In the first
        // row the last "n" would lead on past the troll, but the player must still be in the room
        // the six lead moves reached.
        const uint32_t where = player.loc;
        EXPECT_EQ(run(d.fatal), d.message);
        EXPECT_EQ(player.over, Over::Died);
        EXPECT_EQ(player.loc, where);
    }
}

// The pray words do nothing at the start or at the end of the armoury chapter and give
// encouragement only in the room south-east of where the maze chapter ends. In that room "bow"
// still answers for the item, which is no longer available by then, rather than praying.
TEST(Game2Route, WordsOfTheBowAndOfPraying)
{
    // "bow" is both a pray word and the bow's word; typed first it names the bow.
    run_probes({
        {"", {{"bow", "Bow not available."}, {"pray", "Nothing happens."}, {"worship", "Nothing happens."},
              {"kneel", "Nothing happens."}, {"meditate", "Nothing happens."}}},
        {"armoury", {{"bow", "The bow can't be used alone. Try a combo with another item."},
                     {"kneel", "Nothing happens."}}},
        {"maze", {{"se", "Moved south-east."},
                  {"pray", "You feel encouraged to continue your quest."},
                  {"worship", "You feel encouraged to continue your quest."},
                  {"kneel", "You feel encouraged to continue your quest."},
                  {"meditate", "You feel encouraged to continue your quest."},
                  {"bow", "Bow not available."}}},
    });
}

TEST(Game2Route, TheCompassOnlyGuidesThroughTheMaze)
{
    play_route("gas");
    play({
        {"compass", "There's no need to use the compass here."},
        {"core", "Fast-travelled to the core."},
        {"sw", "Moved south-west."},
        {"s", "Moved south."},
        {"s", "You'll get lost without using a navigation aid."},
    });
    // The refused move must leave the player in the Maze, because the compass is used from there
    // next.
    EXPECT_EQ(here().Desc[1], "Maze");
    // Taken right before the compass is used, so the difference below measures that one command.
    const uint32_t load = player.load;
    play({{"use compass", "The compass guides you through the depths. Unlocked fast-travel to the ruins."}});
    EXPECT_EQ(here().Desc[1], "Debris");
    // Room_End as a location means the item is nowhere in the world. The compass is used up by the
    // trip, which is also why the load falls by one.
    EXPECT_EQ(the("compass").loc, Room_End);
    EXPECT_EQ(player.load, load - 1);
    // Reads the flag through the room the player landed in, which ties the unlocking named in the
    // reply to the area actually reached.
    EXPECT_TRUE(here().Area->unlocked);
    // The Maze's south exit has no way straight back, so this also shows that fast travel still
    // leads out once the compass is gone.
    play({{"compass", "Compass not available."}, {"dam", "Fast-travelled to the dam."}});
}

TEST(Game2Route, TheDiamondLiesInDevicesWhetherOrNotTheCoalWasCarried)
{
    // The furnace accepts the coal from the pack or from the floor, and only the first case may
    // change the load.
    for (bool carried : {true, false}) {
        SCOPED_TRACE(carried ? "coal carried" : "coal on the floor");
        play_route("devices");
        if (!carried)
            play({{"drop coal", "Dropped coal."}});
        // Read after the optional drop. With the coal on the floor its weight has already come
        // off, so taking it off again in the furnace would make the load one too low.
        const uint32_t load = player.load;
        play({{"use coal furnace", "The apparatus clanks noisily and hisses for a few minutes before finishing."}});
        EXPECT_EQ(player.load, carried ? load - 1 : load);
        // The result lies in the room and isn't put in the pack, even when the coal came from
        // there; it has to be taken like any other item.
        EXPECT_EQ(the("diamond").loc, room_named("Devices"));
        EXPECT_EQ(the("diamond").text(), "perfect DIAMOND");
        EXPECT_EQ(the("furnace").loc, Room_End);
        // The diamond is the coal's own item under a new name. The old word still finds it, while
        // the reply uses the new name.
        play({{"furnace", "Furnace not available."}, {"get coal", "Took diamond."}});
    }
}

// Beaker, mixture and potion are words of a single item, which replies under its current name
// whichever word is typed: "get mixture" answers as the beaker before the essence is added, and
// "get beaker" answers as the potion afterwards. The middle probe has the bag but not yet the
// essence.
TEST(Game2Route, TheMixtureTheBagAndThePotion)
{
    run_probes({
        {"crystal", {{"s", "Moved south."},
                     {"w", "Moved west. Unlocked fast-travel to the lab."},
                     {"s", "Moved south."},
                     {"use beaker", "The mixture needs volcanic essence to complete it."},
                     {"get mixture", "Beaker can't be taken."}}},
        {"shaft", {{"u", "Moved up."},
                   {"w", "Moved west."},
                   {"lab", "Fast-travelled to the lab."},
                   {"s", "Moved south."},
                   {"use bag beaker", "There's nothing inside the bag."},
                   {"bag", "There's nothing inside the bag."}}},
        {"potion", {{"use potion", "You're not at the right place to drink the potion."},
                    {"use bag potion", "The potion doesn't need anything else."},
                    {"use potion bag", "The potion doesn't need anything else."},
                    {"get beaker", "Potion already taken."}}},
    });
}

// The crusher is tried with no part, with the cog alone and with both. The second try must still
// ask for both parts, and putting the cog in again must be refused without counting as the grease.
TEST(Game2Route, TheCrusherTakesBothPartsThenCrushesOutTheCoal)
{
    play_route("crystal");
    const uint32_t load = player.load;
    play({
        {"mine", "Fast-travelled to the mine."},
        {"sw", "Moved south-west."},
        {"crusher", "To repair the crusher you need a cog and some grease."},
        {"put cog into crusher", "You put the cog into the crusher."},
        {"use crusher", "To repair the crusher you need a cog and some grease."},
        {"use cog crusher", "That item is already inside the crusher."},
        {"put grease into crusher", "You've repaired the crusher."},
    });
    EXPECT_EQ(the("crusher").text(), "The repaired CRUSHER is ready to use");
    // Both parts leave the pack as they go in, one unit of load each.
    EXPECT_EQ(player.load, load - 2);
    play({{"crusher", "The machine activates and loudly crushes its contents."}});
    // The crusher vanishes once it has run and the coal takes its place in the room, so the load
    // doesn't rise until the coal is picked up.
    EXPECT_EQ(the("coal").loc, room_named("Ore"));
    EXPECT_EQ(the("crusher").loc, Room_End);
}

// Without the dynamite in place, matches must fail in both word orders and change nothing; with
// it, the same command sets off the blast.
TEST(Game2Route, TheGatesBlowOnlyWithTheDynamiteInThem)
{
    play_route("base");
    play({
        {"use matches gates", "The gates aren't flammable"},
        {"use gates matches", "The gates aren't flammable"},
        {"gates", "The gates can't be operated by one person alone."},
    });
    // These three are the things the blast changes, so they must still be in their first state,
    // with the cog nowhere in the world.
    EXPECT_EQ(the("gates").Desc.second, 0u);
    EXPECT_EQ(the("water").Desc.second, 0u);
    EXPECT_EQ(the("cog").loc, Room_End);
    play({
        {"put dynamite into gates", "The dynamite can now be detonated safely."},
        {"use gates matches", "The blast releases a torrent of rushing water."},
    });
    // The matches aren't used up, because the route needs them again to light the lamp.
    EXPECT_EQ(the("matches").loc, Carried);
    EXPECT_EQ(the("water").Desc.second, 1u);
    EXPECT_EQ(the("cog").loc, room_named("Lake"));
    play({{"gates", "Gates not available."}, {"u", "Moved up."}, {"get cog", "Took cog."}});
}

TEST(Game2Route, LeavingTheShaftWithTheBagTakesTheLampItsMatchesAndItsCandle)
{
    play_route("shaft");
    const uint32_t load = player.load;
    // The expected fall of two in the load holds only if lamp and matches are both carried, so the
    // test stops here if they aren't.
    ASSERT_EQ(the("lamp").loc, Carried);
    ASSERT_EQ(the("matches").loc, Carried);
    play({{"drop bag", "Can't drop bag here."}, {"lamp", "You can't put out items at this location."},
          {"u", "Moved up."}});
    for (const char* gone : {"lamp", "matches", "candle"})
        EXPECT_EQ(the(gone).loc, Room_End) << gone;
    // Three items vanish but the load falls by two: the candle is inside the lamp and has no
    // weight of its own in the count.
    EXPECT_EQ(player.load, load - 2);
    EXPECT_EQ(the("bag").loc, Carried);

    // The match box goes with the lamp even when it lies on the floor.
    play_route("lamp");
    // Here the matches lie in the room above the shaft while the player is below, so they must be
    // removed from the floor and not merely from the pack.
    play({
        {"mine", "Fast-travelled to the mine."},
        {"e", "Moved east."},
        {"d", "You need a source of light to go down."},
        {"use lamp matches", "A glowing light is cast by the lamp."},
        {"drop matches", "Dropped matches."},
        {"d", "Moved down."},
        {"get bag", "Took bag."},
        {"u", "Moved up."},
    });
    EXPECT_EQ(the("matches").loc, Room_End);
    EXPECT_EQ(the("lamp").loc, Room_End);
}

// The same trip as above but without picking up the bag. The lamp is put out instead of removed,
// and the last step proves it: going down asks for light again.
TEST(Game2Route, TheLitLampGoesOutOnTheWayOutOfTheShaftWithoutTheBag)
{
    play_route("lamp");
    play({
        {"mine", "Fast-travelled to the mine."},
        {"e", "Moved east."},
        {"use lamp matches", "A glowing light is cast by the lamp."},
        {"d", "Moved down."},
        {"u", "Moved up. You put out the lamp to save the candle."},
        {"d", "You need a source of light to go down."},
    });
}

// Each probe stops before the thing that lifts its condition has been used. In the furnace probe
// the filter is already at hand, yet the gas still bars the way until it is put to use.
TEST(Game2Route, EntryConditionsOfTheMineAndTheVolcano)
{
    run_probes({
        {"troll", {{"n", "That section of the mine is filled with poisonous gas."},
                   {"e", "Moved east."},
                   {"d", "You need a source of light to go down."}}},
        {"furnace", {{"mine", "Fast-travelled to the mine."},
                     {"n", "That section of the mine is filled with poisonous gas."}}},
        {"lamp", {{"n", "Your feet would be quickly vaporised by the extreme heat."}}},
    });
}

// The second probe goes round through the archive to cross the new exit both ways: west into the
// Mosaic, then back east, the move refused in the first probe.
TEST(Game2Route, TheMosaicOpensEastOnlyOnceTheWallIsDispelled)
{
    run_probes({
        {"crystal", {{"s", "Moved south."},
                     {"e", "You can't go east."},
                     {"wall", "The wall seems real enough but you have lingering doubts."}}},
        {"wall", {{"sw", "Moved south-west."}, {"w", "Moved west."}, {"e", "Moved east."}}},
    });
}

// The note belongs to the two moves through the portal, there and back. The moves before and after
// it, north-east and south-west, must give the plain reply.
TEST(Game2Route, ThePortalNoteOnlyWhenStepping)
{
    run_probes({
        {"portal", {{"ne", "Moved north-east."},
                    {"nw", "Moved north-west. Entering the portal momentarily disorientates you."},
                    {"se", "Moved south-east. Entering the portal momentarily disorientates you."},
                    {"sw", "Moved south-west."}}},
    });
}
