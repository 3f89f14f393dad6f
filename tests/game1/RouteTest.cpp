// Skarnwick 1 played through the engine from the first command: the whole
// winning route with every reply (tests/routes/game1.txt), and every way the
// player can die.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "TestSupport.h"

namespace {

TEST(Game1Route, FromTheShedToTheWin)
{
    // Passing the last chapter's name plays the route to its end, so the test still covers the
    // whole of it if chapters are added.
    play_route(route().chapters.back().name);
    EXPECT_EQ(player.over, Over::Won);
    EXPECT_EQ(player.load, 0u);
    EXPECT_EQ(player.relics(false), 5u);
}

// One way to die, in the order the test uses it: the setup must leave the game running, and then
// the one fatal command must give exactly this message.
struct Death {
    const char* what;
    std::string after;             // the chapter of the route played first, replies checked
    std::vector<std::string> walk; // then these commands
    std::string fatal;
    std::string message;
};

// This and the message strings must stay above the table, because objects in one file are
// initialized from top to bottom and the rows copy them.
const std::vector<std::string> to_centre = {"n", "w", "s", "s", "s"};

// Works on a copy, so the shared prefix stays the same for the next row: from_centre({"e", "se"})
// gives n, w, s, s, s, e, se.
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

const Death deaths[] = {
    {"past the cyclops north", "", from_centre({"e", "se"}), "n", cyclops},
    {"past the cyclops east", "", from_centre({"e", "se"}), "e", cyclops},
    {"past the shadow east", "", from_centre({"e", "s", "ne"}), "e", shadow},
    {"past the shadow up", "", from_centre({"e", "s", "ne"}), "u", shadow},
    {"past the werewolf", "", from_centre({"s", "s"}), "s", werewolf},
    {"taking the sprig by the slug", "", from_centre({"nw"}), "get sprig", slug},
    {"using the sprig by the slug", "", from_centre({"nw"}), "use mistletoe", slug},
    {"taking the nest from the harpy", "", from_centre({"se", "u"}), "get nest", harpy},
    {"searching the nest by the harpy", "", from_centre({"se", "u"}), "use nest", harpy},
    {"the tinderbox on the oil drum", "tinderbox", {"garden", "w"}, "use box oil", drum},
    {"the oil drum with the tinderbox", "tinderbox", {"garden", "w"}, "use drum tinder", drum},
    {"the powder with the tinderbox", "powder", {}, "use powder box", blast},
    {"the tinderbox with the powder", "powder", {}, "use box powder", blast},
    {"the powder in the flame", "powder", {"fort", "s"}, "use powder flame", blast},
};

// Must stay in the same namespace as Death, where GoogleTest looks it up by argument type to print
// a failing case.
void PrintTo(const Death& c, std::ostream* os) { print_case(c, os); }

class Game1Deaths : public ::testing::TestWithParam<Death> {};

TEST_P(Game1Deaths, EndTheGameWithTheirMessage)
{
    const Death& d = GetParam();
    SCOPED_TRACE(d.what);
    play_route(d.after);
    // A fatal assertion inside play_route returns only from that function, so without this check
    // the test would go on from a broken position.
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& command : d.walk) {
        run(command);
        // Dying or winning during the walk would leave the fatal command proving nothing.
        ASSERT_EQ(player.over, Over::Playing) << command;
    }
    // Taken after the walk, so that a deadly move such as "n" past the cyclops is shown to kill
    // without changing rooms.
    const uint32_t where = player.loc;
    EXPECT_EQ(run(d.fatal), d.message);
    EXPECT_EQ(player.over, Over::Died);
    EXPECT_EQ(player.loc, where);
}

INSTANTIATE_TEST_SUITE_P(Game1, Game1Deaths, ::testing::ValuesIn(deaths), CaseName());

} // namespace
