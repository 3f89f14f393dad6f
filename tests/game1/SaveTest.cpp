// New, save and resume in Skarnwick 1: the exact file of a new game, saves
// along the whole winning route resumed in a fresh game, the Graves' new exit
// and the lit lantern kept by the file, and files whose every value is in
// range but whose whole is no state its rules let play reach, refused without
// a change.
#include <gtest/gtest.h>

#include <algorithm>

#include "Names.h"
#include "Save.h"
#include "SaveWorld.h"
#include "TestSupport.h"

using namespace names;

namespace {

const std::string Saved = "Your game has been saved.";
const std::string Resumed = "Your game has been resumed.";
const std::string Not_A_Save = "Read Error: save.sk1 is not a saved game of this adventure.";

// Back from the cave with the beads, the bracelet still worn.
size_t bracelet_worn()
{
    return steps_through("get beads") + 1;
}

} // namespace

TEST(SaveFile1, NewGameWritesTheExactShiftedText)
{
    ScratchDir dir;
    new_world();
    ASSERT_EQ(run("save"), Saved);
    EXPECT_EQ(file_bytes("save.sk1"), shifted(game1_new_save));
    EXPECT_EQ(game1_new_save.substr(0, 2), "5 ") << "item 0, the bracelet, starts in the Crater";
    EXPECT_EQ(game1_new_save.substr(game1_new_save.size() - 5), " 34 0") << "the Shed, then load 0";
}

TEST(SaveFile1, EveryStepOfTheWinningRouteResumesInAFreshGameThatStillWins)
{
    ScratchDir dir;
    resume_before_every_route_step();
}

TEST(SaveFile1, TheGravesEastExitAndLitLanternSurviveAResume)
{
    ScratchDir dir;
    play_route_steps(steps_through("use brick tomb"));
    ASSERT_EQ(room[Graves].exit[E], Crypt);
    ASSERT_EQ(run("save"), Saved);
    new_world();
    ASSERT_EQ(room[Graves].exit[E], Room_End);
    ASSERT_EQ(run("resume"), Resumed);
    EXPECT_EQ(room[Graves].exit[E], Crypt);
    EXPECT_EQ(run("e"), "Moved east.");

    play_route_steps(steps_through("light lantern with box"));
    ASSERT_EQ(item[Lantern].on, 1u);
    ASSERT_EQ(run("save"), Saved);
    new_world();
    ASSERT_EQ(run("resume"), Resumed);
    EXPECT_EQ(item[Lantern].on, 1u);
    EXPECT_EQ(run("w"), "Moved west.") << "the basement needs the lit lantern";
}

TEST(ResumeFile1, StatesItsRulesCannotReachAreRefusedAndChangeNothing)
{
    ScratchDir dir;
    // A good file from further along the route, changed, laid over a game
    // that differs from it almost everywhere.
    play_route_steps(bracelet_worn());
    const std::string good = save_text();
    const std::string good_dump = world_dump();
    const std::vector<std::string> values = split_values(good);
    const uint32_t carried = std::count_if(item.begin(), item.end(), [](auto& i) { return i.loc == Carried; });
    ASSERT_EQ(player.load, carried);

    auto with_all = [&](std::initializer_list<std::pair<size_t, uint32_t>> changes) {
        std::vector<std::string> v = values;
        for (const auto& [at, value] : changes)
            v.at(at) = std::to_string(value);
        return shifted(join_values(v));
    };
    auto with = [&](size_t at, uint32_t value) { return with_all({{at, value}}); };
    // The page still lies hidden in the safe and the sickle in the altar; the
    // tinderbox is out of the nest, which is gone like the cupboard.
    const std::string nowhere = std::to_string(Room_End);
    ASSERT_EQ(values[item_at(Page)], nowhere);
    ASSERT_EQ(values[item_at(Safe) + 1], "0");
    ASSERT_EQ(values[item_at(Sickle)], nowhere);
    ASSERT_NE(values[item_at(Altar)], nowhere);
    ASSERT_EQ(values[item_at(Box)], std::to_string(Carried));
    ASSERT_EQ(values[item_at(Nest)], nowhere);
    ASSERT_EQ(values[item_at(Cupboard)], nowhere);
    // A name within the item's words, so that only the game's rule refuses it.
    ASSERT_GT(item[Box].Word.first.size(), 2u);

    const Refused cases[] = {
        {"a name this game never gives", with(item_at(Box) + 2, 2)},
        // A hidden item out while its holder still hides it: a row for each holder.
        {"the sling out of the shut cupboard", with_all({{item_at(Cupboard), Loft}, {item_at(Sling), Loft}})},
        {"the tinderbox out of the nest still in the tree", with(item_at(Nest), Branches)},
        {"the sickle out before the ritual", with(item_at(Sickle), Ravine)},
        {"the page out of the whole safe", with(item_at(Page), Roof)},
        {"the page out of the whole safe, the tinderbox spent",
         with_all({{item_at(Page), Roof}, {item_at(Box), Room_End}, {player_at() + 1, carried - 1}})},
        {"the page out of the broken safe, the tinderbox unspent",
         with_all({{item_at(Page), Roof}, {item_at(Safe) + 1, 1}})},
        // A fixture never leaves the room it was built in, but to leave the world.
        {"the tomb moved onto the roof", with(item_at(Tomb), Roof)},
    };
    expect_refused(cases, 12, good_dump, "save.sk1", Not_A_Save);

    // The same file undamaged fits without being resumed.
    play_route_steps(12);
    const std::string before = world_dump();
    EXPECT_TRUE(save_fits(shifted(good)));
    EXPECT_EQ(world_dump(), before);
}
