// The world build and the record constructors stop on defective content with
// the failed condition's text, the source file and the line.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "Check.h"
#include "TestSupport.h"
#include "World.h"

namespace {

// Spoils one thing in the real game's content, builds the world from it and expects the process to
// die with the matching assertion text. Each row of the defect table passes through spoilt(),
// which wraps one build step, and then into build_world() inside a death test. A death test runs
// its statement in a child process, so the damage to the global area, room and item tables never
// reaches the next case. The remaining tests build the unspoilt world first where they need its
// tables, then check starting values, default texts and index checks.
std::string report(const std::string& condition, const std::string& file)
{
    return literal("Assertion failed: " + condition + ", file " + file + ", line ");
}

// The real game with one build step followed by a spoiling change.
enum class Step { Fast, Areas, Rooms, Items };

// The condition must be the asserted expression exactly as the source spells it, spaces before
// brackets included, so rewording a check means rewording its row here.
struct Defect {
    const char* what;
    Step step;
    void (*spoil)();
    const char* condition;
    const char* file;
};

// The lambdas in spoilt() capture nothing and reach the chosen change through this variable, so it
// has to be set before the build runs.
void (*spoil)() = nullptr;

Content spoilt(const Defect& d)
{
    spoil = d.spoil;
    // Only the copy gets a replaced step. The wrappers call the step in the global content, which
    // is still the real one, so they do not call themselves.
    Content c = content;
    switch (d.step) {
    // Twenty words cannot match Area_End, which the table's messages give as 11. This case never
    // calls spoil, so its row can hold a null pointer.
    case Step::Fast: c.fast_words = "a b c d e f g h i j k l m n o p q r s t"; break;
    // The real step runs first, so the change lands on a filled table and is not overwritten by
    // that step.
    case Step::Areas: c.build_areas = [] { content.build_areas(); spoil(); }; break;
    case Step::Rooms: c.build_rooms = [] { content.build_rooms(); spoil(); }; break;
    case Step::Items: c.build_items = [] { content.build_items(); spoil(); }; break;
    }
    return c;
}

// The path tells which layer is expected to catch the defect: the record constructors and player
// set-up, the item's setters and queries, or the checks of the build itself.
const char* const Defs = "Source/Defs/Records.cpp";
const char* const Engine = "Source/Engine/Item.cpp";
const char* const Build = "Source/Engine/World.cpp";

// Constructing a record counts as building it even if it is thrown away: 11 real areas and one
// spare give "areas built 12". A record that breaks its own constructor's rule dies before the
// assignment, so no count is reported. In the row with a direction given twice, {1, 2} fills exit
// 1, and {1, 3} then finds it no longer equal to Room_End.
const Defect defects[] = {
    {"one fast word too many", Step::Fast, nullptr, "act [Fast].Word.size() == Area_End", Build},
    {"an area built and never stored", Step::Areas, [] { Area("spare", 0); }, "areas built 12, GameConfig.h says Area_End = 11", Build},
    {"an area slot left default", Step::Areas, [] { area[3] = Area(); }, "i.Word.size()", Build},
    {"an area word of ten letters", Step::Areas, [] { area[0] = Area("abcdefghij", 0); },
     "Word != \"\" && Word.size() <= 9 && Word.find (' ') == string::npos", Defs},
    {"an empty area word", Step::Areas, [] { area[0] = Area("", 0); },
     "Word != \"\" && Word.size() <= 9 && Word.find (' ') == string::npos", Defs},
    {"an area word with a space", Step::Areas, [] { area[0] = Area("a b", 0); },
     "Word != \"\" && Word.size() <= 9 && Word.find (' ') == string::npos", Defs},
    {"an area node out of range", Step::Areas, [] { area[0] = Area("crypt", Room_End); }, "Node < Room_End", Defs},
    {"a room built and never stored", Step::Rooms,
     [] { Room("X", "in a room.", 0, {}, "", Normal, "", Item_End); }, "rooms built 61, GameConfig.h says Room_End = 60", Build},
    {"a room slot left default", Step::Rooms, [] { room[7] = Room(); }, "i.Desc [0].size()", Build},
    {"a direction given twice", Step::Rooms,
     [] { room[0] = Room("X", "d", 0, {{1, 2}, {1, 3}}, "", Normal, "", Item_End); },
     "exit [i.first] == Room_End", Defs},
    {"a direction of ten", Step::Rooms, [] { room[0] = Room("X", "d", 0, {{10, 2}}, "", Normal, "", Item_End); },
     "i.first < Exit_End", Defs},
    {"an empty room name", Step::Rooms, [] { room[0] = Room("", "d", 0, {}, "", Normal, "", Item_End); },
     "i != \"\"", Defs},
    {"an item built and never stored", Step::Items, [] { Item("spare", "SPARE part", Room_End); },
     "items built 52, GameConfig.h says Item_End = 51", Build},
    {"a state text of underscores only", Step::Items, [] { item[8] = Item("brick", "__", 23); },
     "Desc.first.size()", Defs},
    {"an item without words", Step::Items, [] { item[8] = Item("  ", "oblong BRICK", 23); },
     "Word.first.size()", Defs},
    {"an item slot left default", Step::Items, [] { item[8] = Item(); }, "i.Word.first.size()", Build},
    {"an item culled by itself", Step::Items, [] { item[8].Cull = &item[8]; }, "&i != i.Cull", Build},
    {"an item hiding itself", Step::Items, [] { item[8].Hid.first = &item[8]; }, "&i != i.Hid.first", Build},
    {"an item guarding itself", Step::Items, [] { item[8].Stop.first = &item[8]; }, "&i != i.Stop.first", Build},
    {"an item partnered with itself", Step::Items, [] { item[8].Two.Ptr = &item[8]; }, "&i != i.Two.Ptr", Build},
    {"a cull item in a normal room", Step::Items, [] { item[8].Cull = &item[9]; },
     "i.type() != Gold && i.Cull->loc < Room_End && room [i.Cull->loc].Type == Harsh", Build},
    {"a cull item outside the world", Step::Items, [] { item[8].Cull = &item[2]; },
     "i.type() != Gold && i.Cull->loc < Room_End && room [i.Cull->loc].Type == Harsh", Build},
    {"a relic with a cull item", Step::Items, [] { item[1].Cull = &item[4]; },
     "i.type() != Gold && i.Cull->loc < Room_End && room [i.Cull->loc].Type == Harsh", Build},
    {"a hidden item that starts in a room", Step::Items, [] { item[8].Hid.first = &item[9]; },
     "i.Hid.first->loc == Room_End", Build},
    {"an empty title", Step::Items, [] { setup_player("Game", "World", "1.0", "", "save"); }, "i != \"\"", Defs},
    {"a blocking message left empty", Step::Items, [] { item[8].SetExit("", {1}); },
     "Msg != \"\"", Engine},
    {"a blocker without directions", Step::Items, [] { item[8].SetExit("No.", {}); },
     "_Exit.size()", Engine},
    {"a hidden item out of range", Step::Items, [] { item[8].SetHid(Item_End, ""); }, "Num < Item_End", Engine},
    {"a partner out of range", Step::Items, [] { item[8].SetTwo("Msg.", Item_End, false, false, false); },
     "Num < Item_End", Engine},
    {"an empty combination message", Step::Items, [] { item[8].SetTwo("", 9, false, false, false); },
     "Msg != \"\"", Engine},
    {"an empty part list", Step::Items, [] { item[8].SetPart({}, ""); }, "_Part.size()", Engine},
    {"a part out of range", Step::Items, [] { item[8].SetPart({9, Item_End}, ""); }, "i < Item_End", Engine},
    {"an empty use message", Step::Items, [] { item[8].SetUse("", false); }, "Msg != \"\"", Engine},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Defect. Without it a failing case would be printed as raw bytes.
void PrintTo(const Defect& c, std::ostream* os) { print_case(c, os); }

class WorldBuildDefects : public ::testing::TestWithParam<Defect> {};

TEST_P(WorldBuildDefects, StopWithTheConditionText)
{
    const Defect& d = GetParam();
    // The pattern only has to match part of the error output, so the line number after it stays
    // open. A build that returns normally fails the case too.
    EXPECT_DEATH(build_world(spoilt(d)), report(d.condition, d.file)) << d.what;
}

INSTANTIATE_TEST_SUITE_P(Content, WorldBuildDefects, ::testing::ValuesIn(defects), CaseName());

TEST(WorldBuild, TheRealGameBuildsAndStartsInTheStartRoom)
{
    new_world();
    EXPECT_EQ(player.loc, area[Start].Node);
    EXPECT_EQ(player.line, " " + player.Title.full +
                               ". Use help for info.\n Good luck on your quest! Unlocked fast-travel to the start.");
    for (uint32_t a = 0; a < Area_End; ++a) {
        // Areas and fast-travel words are paired by index, so both lists must keep the same order.
        EXPECT_EQ(area[a].Word, act[Fast].Word[a]);
        EXPECT_EQ(area[a].unlocked, a == Start) << area[a].Word;
    }
    EXPECT_EQ(player.load, 0u);
    EXPECT_EQ(player.over, Over::Playing);
}

TEST(WorldBuild, SplittingKeepsOnlyNonEmptyPieces)
{
    // Leading, doubled and trailing separators would each give an empty piece, and all of these
    // are dropped. The separator is a space when none is passed.
    EXPECT_EQ(split("__a__b_", '_'), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(split("  use   key gate "), (std::vector<std::string>{"use", "key", "gate"}));
    EXPECT_TRUE(split("___", '_').empty());
}

TEST(WorldBuild, SetterDefaultsUseTheFirstWord)
{
    new_world();
    // This item is a local built after the world, so it takes no slot in the item table. Its first
    // word, "oblong", must turn up in every default text below.
    Item i("oblong brick", "oblong BRICK", 23);
    // An empty message asks for the default text. Item_End as the guard's index means no item,
    // which gives a null pointer while the message is still filled in.
    i.SetHid(9, "").SetStop("", Item_End).SetWear("");
    EXPECT_EQ(i.Hid.second, "Checking the oblong reveals something.");
    EXPECT_EQ(i.Stop.first, nullptr);
    EXPECT_EQ(i.Stop.second, "Oblong: use right container.");
    EXPECT_EQ(i.EquipMsg, "The oblong can be worn. ");
    Item light("lamp", "brass LAMP", 23);
    light.SetLight("");
    EXPECT_EQ(light.EquipMsg, "A glowing light is cast by the lamp.");
    EXPECT_EQ(light.Lighter, &item[content.lighter]);
}

TEST(WorldBuild, RoomNeedIndexEndGivesNoNeed)
{
    new_world();
    // Item_End in the last argument stands for no needed item. The single pair {2, 5} sets exit 2
    // to room 5, and an exit not listed stays at Room_End.
    Room r("X", "in a room.", 0, {{2, 5}}, "", Normal, "", Item_End);
    EXPECT_EQ(r.Need, nullptr);
    EXPECT_EQ(r.exit[2], 5u);
    EXPECT_EQ(r.exit[0], Room_End);
}

TEST(WorldBuildDeath, PlayerSetUpChecksTheStartRoom)
{
    new_world();
    // The node is changed inside the death statement, so the next check still starts from a valid
    // start area.
    EXPECT_DEATH(
        {
            area[Start].Node = Room_End;
            setup_player("T", "W", "1", "t", "s");
        },
        report("Start < Area_End && area [Start].Node < Room_End", Defs));
    // The node is still in range here, so the first condition holds and the default room's missing
    // area is what stops the set-up.
    EXPECT_DEATH(
        {
            room[area[Start].Node] = Room();
            setup_player("T", "W", "1", "t", "s");
        },
        report("here().Area", Defs));
}

TEST(WorldBuildDeath, QueriesCheckTheirIndices)
{
    new_world();
    // The second member is an index into the list in the first, and it must be checked before the
    // list is read.
    EXPECT_DEATH(
        {
            item[8].Word.second = 5;
            item[8].name();
        },
        report("Word.second < Word.first.size()", Engine));
    EXPECT_DEATH(
        {
            item[8].Desc.second = 5;
            item[8].text();
        },
        report("Desc.second < Desc.first.size()", Engine));
    EXPECT_DEATH(Act("x", nullptr), report("Ptr", Defs));
}

} // namespace
