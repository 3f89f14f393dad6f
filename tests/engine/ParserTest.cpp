// How a command line resolves into an act, its word position and the named
// items, and the parser's own replies.
#include <gtest/gtest.h>

#include "Check.h"
#include "Game1Ids.h"
#include "CaseName.h"
#include "TestSupport.h"

using namespace g1;

namespace {

// What the parser must leave in the player after a line: the act, the index of the matched word
// among that act's words, and the named items in slot order.
struct Resolution {
    const char* line;
    uint32_t act;
    uint32_t position;
    std::vector<uint32_t> nouns;
};

// A line that names items without a known verb becomes Apply for one item and Combine for two or
// more. A verb counts at the front of the line, so "crowbar get" is Apply. An item named twice
// fills one slot, and of seven items the last finds no slot, since there are six.
const Resolution resolutions[] = {
    {"lantern", Apply, 0, {Lantern}},
    {"use", Apply, 0, {}},
    {"xyzzy plugh", Apply, 0, {}},
    {"lantern lamp", Apply, 0, {Lantern}},
    {"use key gate", Combine, 0, {Key, Gate}},
    {"key gate", Combine, 0, {Key, Gate}},
    {"gate key", Combine, 0, {Gate, Key}},
    {"put key into the gate", Combine, 0, {Key, Gate}},
    {"pick up lantern", Get, 0, {Lantern}},
    {"put down lantern", Drop, 0, {Lantern}},
    {"throw away lantern", Drop, 0, {Lantern}},
    {"take off bracelet", Apply, 0, {Bracelet}},
    {"get into lantern", Apply, 0, {Lantern}},
    {"get out", Apply, 0, {}},
    {"pick up", Get, 0, {}},
    {"put down", Drop, 0, {}},
    {"take crowbar", Get, 1, {Crowbar}},
    {"grab", Get, 4, {}},
    {"discard", Drop, 2, {}},
    {"n lantern", Go, 0, {Lantern}},
    {"se", Go, 6, {}},
    {"tower", Fast, 10, {}},
    {"help", Info, 0, {}},
    {"score", Info, 1, {}},
    {"kneel", Pray, 2, {}},
    {"crowbar get", Apply, 0, {Crowbar}},
    {"bracelet jade sickle skull sphere beads bottle", Combine, 0,
     {Bracelet, Jade, Sickle, Skull, Sphere, Beads}},
    {"bracelet bracelet jade heat sickle skull sphere beads bottle", Combine, 0,
     {Bracelet, Jade, Sickle, Skull, Sphere, Beads}},
    {"  get   crowbar  ", Get, 0, {Crowbar}},
    {"pick lantern", Apply, 0, {Lantern}},
};

void PrintTo(const Resolution& c, std::ostream* os) { print_case(c, os); }

class ParserResolves : public ::testing::TestWithParam<Resolution> {};

TEST_P(ParserResolves, ActPositionAndNouns)
{
    const Resolution& r = GetParam();
    new_world();
    // The whole command is run, and the verb and nouns stay in the player afterwards. Many of the
    // named items are out of reach in the opening room, but they resolve all the same, so replies
    // are not compared here.
    run(r.line);
    EXPECT_EQ(player.verb.first, r.act) << r.line;
    EXPECT_EQ(player.verb.second, r.position) << r.line;
    // The loop covers every slot and not just the expected nouns, so a surplus item is caught: for
    // one noun, slots 1 and up must be null.
    for (size_t slot = 0; slot < player.noun.size(); ++slot) {
        ::Item* expected = slot < r.nouns.size() ? &item[r.nouns[slot]] : nullptr;
        EXPECT_EQ(player.noun[slot], expected) << r.line << " slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ParserResolves, ::testing::ValuesIn(resolutions), CaseName());

const std::string hint = "Type a recognised item, click menu, or use numpad. Help provides more info.";

TEST(Parser, LinesWithoutItemOrActGetTheHint)
{
    for (const char* line : {"use", "xyzzy", "the of at", "pick", "put", "throw"}) {
        new_world();
        EXPECT_EQ(run(line), hint) << line;
    }
}

TEST(Parser, UnavailableAndNamelessItemsAreRefused)
{
    new_world();
    // The crowbar is at hand in the opening room and the lantern is not; the reply names the item
    // that is missing.
    EXPECT_EQ(run("use lantern crowbar"), "Lantern not available.");
    player.loc = Paddock;
    item[Mud].Desc.second = 1; // the bridge over the mud has no capitalised name
    EXPECT_EQ(run("mud"), "Mud not available.");
}

TEST(Parser, NamedTakesAndDropsJoinTheirReplies)
{
    new_world();
    // Each item is handled by itself, so a failure in the middle neither stops the later ones nor
    // undoes the earlier ones.
    EXPECT_EQ(run("get crowbar key"), "Took crowbar. Key not available.");
    EXPECT_EQ(run("drop key crowbar lantern"), "Key not carried. Dropped crowbar. Lantern not carried.");
}

TEST(Parser, DeadlyGuardInAMultipleTakeLeavesOnlyItsText)
{
    new_world();
    player.loc = Grove;
    // Puts the crowbar within reach so that its take succeeds first. Its "Took crowbar." is then
    // missing from the reply, because the death text replaces what was gathered.
    item[Crowbar].loc = Grove;
    EXPECT_EQ(run("get crowbar sprig"), "Approaching the mistletoe causes the slug to spit poisonous slime onto you.");
    EXPECT_EQ(player.over, Over::Died);
    EXPECT_EQ(item[Crowbar].loc, Carried); // taken before the slug struck
}

TEST(Parser, GuardPastItsFirstStateOrAbsentLetsThrough)
{
    new_world();
    player.loc = Grove;
    // The two ways past a guard: here the slug is gone from the world, below the harpy is still
    // there but in a later state.
    item[Slug].loc = Room_End;
    EXPECT_EQ(run("get sprig"), "Took sprig.");
    new_world();
    player.loc = Branches;
    item[Harpy].Desc.second = 1; // as if past its first state
    EXPECT_TRUE(player.available(&item[Nest], true));
}

TEST(Parser, NamingAPartNamesItsContainer)
{
    new_world();
    player.loc = Pool;
    item[Bottle].loc = Carried;
    // Writing loc directly bypasses the count of carried items, so the load has to be set to
    // match.
    player.load = 1;
    EXPECT_EQ(run("use water bottle"), "You put the water into the bottle.");
    // Once in the bottle the water has no room of its own. From here on its name stands for the
    // bottle, so dropping and getting the water move the bottle.
    EXPECT_EQ(item[Water].loc, Room_End);
    EXPECT_EQ(run("put water into bottle"), "That item is already inside the bottle.");
    EXPECT_EQ(run("drop water"), "Dropped bottle.");
    EXPECT_EQ(run("get water"), "Took bottle.");
}

TEST(Parser, APartInAContainerThatIsNotHereNamesItself)
{
    // The oil poured into the lantern is still the drum's oil while the lantern
    // lies elsewhere.
    new_world();
    player.loc = Cottage;
    item[Lantern].Part.first[&item[Oil]] = true;
    // The flag alone would make the oil stand for the lantern; the container must also be present,
    // which is checked here before the command relies on it.
    ASSERT_FALSE(item[Lantern].present());
    EXPECT_EQ(run("get oil"), "Oil: use right container.");
    EXPECT_EQ(player.noun[0], &item[Oil]);
}

TEST(ParserDeath, EmptyLineAndBadVerbsAreProgramDefects)
{
    new_world();
    const std::string file = ", file Source/Engine/Parser.cpp";
    // The statement runs in a child process, so the test's own world survives it. parse() is
    // called directly because command() does not run a blank line at all.
    EXPECT_DEATH(
        {
            player.line = "   ";
            player.parse();
        },
        literal("Assertion failed: words.size()" + file));
    EXPECT_DEATH(player.set_verb(Act_End, 0), literal("Assertion failed: Verb < Act_End" + file));
    // Exit_End is one past the last direction, so it is the smallest position that must be refused
    // for Go.
    EXPECT_DEATH(player.set_verb(Go, Exit_End),
                 literal("Assertion failed: Verb_Pos < act [Verb].Word.size()" + file));
}

} // namespace
