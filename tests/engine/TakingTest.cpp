// Taking and dropping by name and all at once, with every refusal.
#include <gtest/gtest.h>

#include "Game1Ids.h"
#include "CaseName.h"
#include "TestSupport.h"

using namespace g1;

namespace {

// Each row is one short game: a fresh world, the player put at a location, an optional setup, one
// command and the exact reply. The parameterised test runs the rows one by one, then recounts the
// carried items against the player's load, so a row checks the bookkeeping as well as the wording.
struct Case {
    const char* what;
    uint32_t where;
    // May be null when the fresh world already fits. A plain function pointer is enough because
    // the lambdas capture nothing.
    void (*setup)();
    const char* command;
    const char* reply;
};

// The limit is six. With items 0 to 4 carried there is room for one more, so of brick, crowbar and
// key in the shed only the brick, lowest in index, is taken. The gate row with six carried shows
// that the fixture refusal comes before the limit refusal.
const Case cases[] = {
    {"take by name", Shed, nullptr, "get crowbar", "Took crowbar."},
    {"already taken", Shed, [] { carry({Crowbar}); }, "take crowbar", "Crowbar already taken."},
    {"fixture", Fence, nullptr, "get gate", "Gate can't be taken."},
    {"fixture at the carry limit", Fence, [] { carry({0, 1, 2, 3, 4, 5}); }, "get gate", "Gate can't be taken."},
    {"seventh item", Shed, [] { carry({0, 1, 2, 3, 4, 5}); }, "get crowbar", "Crowbar: at carry limit."},
    {"take all at the limit", Shed, [] { carry({0, 1, 2, 3, 4, 5}); }, "get", "You can't carry any more."},
    {"needs a container", Pool, nullptr, "get water", "Water: use right container."},
    {"needs a container: oil", Cottage, nullptr, "take oil", "Oil: use right container."},
    {"take all passes it over", Pool, nullptr, "get", "You can't take anything right now."},
    {"take all with nothing takeable", Fence, nullptr, "get", "You can't take anything right now."},
    {"take all skips guarded items", Grove, nullptr, "get", "You can't take anything right now."},
    {"take all takes what fits", Shed,
     [] { carry({0, 1, 2, 3, 4}); item[Brick].loc = Shed; item[Key].loc = Shed; }, "get", "Took brick."},
    {"take all lists in index order", Shed, [] { item[Key].loc = Shed; item[Brick].loc = Shed; }, "pick up",
     "Took brick, crowbar, key."},
    {"drop not carried", Shed, nullptr, "drop crowbar", "Crowbar not carried."},
    {"drop by name", Shed, [] { carry({Crowbar}); }, "drop crowbar", "Dropped crowbar."},
    {"drop in harsh ground", Basement, [] { carry({Crowbar}); }, "drop crowbar", "Can't drop crowbar here."},
    {"drop all in harsh ground", Basement, [] { carry({Crowbar}); }, "drop", "You can't drop items at this location."},
    {"drop all with nothing carried", Basement, nullptr, "drop", "You've nothing to drop."},
    {"drop all in index order", Shed, [] { carry({Key, Brick, Bracelet}); }, "put down",
     "Dropped bracelet, brick, key."},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) { print_case(c, os); }

class Taking : public ::testing::TestWithParam<Case> {};

TEST_P(Taking, Replies)
{
    const Case& c = GetParam();
    new_world();
    // Set before the setup runs, so a setup could still move the player.
    player.loc = c.where;
    if (c.setup)
        c.setup();
    EXPECT_EQ(run(c.command), c.reply) << c.what;
    EXPECT_EQ(player.over, Over::Playing) << c.what;
    uint32_t carried = 0;
    // Each comparison adds 0 or 1, giving a count taken from the items themselves, independent of
    // player.load.
    for (const auto& i : item)
        carried += i.loc == Carried;
    EXPECT_EQ(player.load, carried) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Commands, Taking, ::testing::ValuesIn(cases), CaseName());

TEST(Taking, DroppingAWornItemTakesItOffButALitLightStaysLit)
{
    new_world();
    carry({Bracelet, Lantern});
    item[Bracelet].on = 1;
    item[Lantern].on = 1;
    // Naming two items gives a sentence for each, while dropping everything gives one joined list.
    EXPECT_EQ(run("drop bracelet lantern"), "Dropped bracelet. Dropped lantern.");
    EXPECT_EQ(item[Bracelet].on, 0u);
    EXPECT_EQ(item[Lantern].on, 1u);
    EXPECT_EQ(run("get bracelet"), "Took bracelet.");
    EXPECT_EQ(item[Bracelet].on, 0u);
}

TEST(Taking, ContainerRefusalLastsOnlyForTheFirstState)
{
    new_world();
    player.loc = Pool;
    item[Water].Desc.first.push_back("still WATER");
    EXPECT_EQ(run("get water"), "Water: use right container.");
    // Only this value differs between the two identical commands.
    item[Water].Desc.second = 1;
    EXPECT_EQ(run("get water"), "Took water.");
}

TEST(TakingDeath, LoadOutOfRangeIsADefect)
{
    new_world();
    // The block runs in a child process, so its changes to player and item never reach the next
    // check. The crowbar is marked as carried while the load is 0, so dropping it would take the
    // count below zero.
    EXPECT_DEATH(
        {
            player.load = 0;
            item[Crowbar].loc = Carried;
            item[Crowbar].drop();
        },
        literal("Assertion failed: player.load > 0, file Source/Engine/Take.cpp"));
    // Taking or dropping everything expects no noun, so a filled first slot trips the assertion.
    EXPECT_DEATH(
        {
            player.noun[0] = &item[Crowbar];
            player.drop_get();
        },
        literal("Assertion failed: !p1, file Source/Engine/Take.cpp"));
}

} // namespace
