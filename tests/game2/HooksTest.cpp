// Skarnwick 2's hooks and item replies on a small fixture: the items a command
// names are put in the player's hands (or, for fixtures, in the room), so each
// case shows one rule without playing the route up to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

// Gives the player every item the command names: portable ones carried,
// fixtures and creatures standing in the room.
void fetch_named(const std::string& command)
{
    // Words that name no item, such as "use", give null and are skipped. An item already carried
    // is skipped too, so naming it twice doesn't raise the load twice.
    for (const auto& word : split(command)) {
        Item* i = item_by_word(word);
        if (!i || i->loc == Carried)
            continue;
        // sentence() decides which items stay in the room. They go wherever the player is now, so
        // a test that needs another room must set player.loc first.
        if (i->sentence()) {
            i->loc = player.loc;
        } else {
            // Location and load are written directly, without the get command, so its refusals
            // don't apply here. The two must change together to keep the load in step with what is
            // carried.
            i->loc = Carried;
            ++player.load;
        }
    }
}

// Every field that play can change, as one text to compare.
std::string world_state()
{
    // An item at location 3 with Desc.second 0, Word.second 1, on 0 and two parts, the first set
    // and the second not, becomes "3,0,1,0+- ". The commas and spaces keep neighbouring numbers
    // apart, so that 1 and 23 can't read the same as 12 and 3.
    std::string s;
    for (const auto& i : item) {
        s += std::to_string(i.loc) + "," + std::to_string(i.Desc.second) + "," + std::to_string(i.Word.second) +
             "," + std::to_string(i.on);
        for (const auto& part : i.Part.first)
            s += part.second ? "+" : "-";
        s += " ";
    }
    for (const auto& r : room)
        for (auto e : r.exit)
            s += std::to_string(e) + " ";
    for (const auto& a : area)
        s += a.unlocked ? "U" : "L";
    // A scoped enum doesn't convert to a number by itself, so the outcome needs the cast before
    // to_string.
    return s + " " + std::to_string(player.loc) + " " + std::to_string(player.load) + " " +
           std::to_string(static_cast<uint32_t>(player.over));
}

// The reply is compared whole, so its punctuation and the order of the item names count.
struct Case {
    std::string command;
    std::string reply;
};

} // namespace

TEST(Game2Hooks, HintsAndRefusalsChangeNothing)
{
    // Many pairs appear in both orders to show that the rule doesn't depend on which item is named
    // first. The staff and coal replies differ because that text repeats the names in the order
    // typed.
    const std::vector<Case> cases = {
        {"use eye mirror", "Combining those two items would likely cause a cosmic catastrophe."},
        {"use mirror eye", "Combining those two items would likely cause a cosmic catastrophe."},
        {"use candle matches", "The candle ignites but the exposed flame soon goes out from a random gust."},
        {"use matches candle", "The candle ignites but the exposed flame soon goes out from a random gust."},
        {"use grease lamp", "The lamp can't use the grease as fuel."},
        {"use lamp grease", "The lamp can't use the grease as fuel."},
        {"use flute ice", "The flute's sound doesn't affect the ice."},
        {"use bow orc", "There's not enough room to use the bow here."},
        {"use orc bow", "There's not enough room to use the bow here."},
        {"use acid scorpion", "There's not enough acid to be effective against the scorpion."},
        {"use acid crystal", "The acid only affects organic substances."},
        {"use locker acid", "The acid only affects organic substances."},
        {"use acid gates", "The acid only affects organic substances."},
        {"use ice matches", "You'll need a lot more heat than that."},
        {"use candle ice", "You'll need a lot more heat than that."},
        {"use ice lamp", "You'll need a lot more heat than that."},
        {"use bow scorpion", "The bow can't pierce the creature's armoured carapace."},
        {"use scorpion knife", "The knife can't pierce the creature's armoured carapace."},
        {"use troll bow", "The troll regenerates normal damage such as that caused by the bow."},
        {"use knife troll", "The troll regenerates normal damage such as that caused by the knife."},
        {"use matches gates", "The gates aren't flammable"},
        {"use staff coal", "The staff and coal can't be used together."},
        {"use coal staff", "The coal and staff can't be used together."},
        {"use staff portal", "The staff needs a gem to activate its power."},
        {"use bag beaker", "There's nothing inside the bag."},
        {"use lamp matches", "The lamp needs a candle to function."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // A fresh world for each case keeps items fetched for one command from affecting the next.
        new_world();
        fetch_named(c.command);
        // Taken after fetch_named, whose own moves would otherwise show up as a change made by the
        // command.
        const std::string before = world_state();
        EXPECT_EQ(run(c.command), c.reply);
        EXPECT_EQ(world_state(), before);
    }
}

TEST(Game2Hooks, UsingOneItemAwayFromWhatItActsOn)
{
    // Each command is just an item's word, with no verb and no second item.
    const std::vector<Case> cases = {
        {"flute", "A shrill high-pitched noise emanates from the flute."},
        {"notes", "Inside the pages you find an entry with a tumbler lock code."},
        {"scroll", "Shrink Insect: read this when near an insect, arachnid, or similar."},
        {"compass", "There's no need to use the compass here."},
        {"dynamite", "You need to light the dynamite with something."},
        {"crusher", "To repair the crusher you need a cog and some grease."},
        {"portal", "The protections woven into the portal prevent you from entering."},
        // A deadly presence is no mere barrier: it falls through to the last rule.
        {"troll", "The troll can't be used alone. Try a combo with another item."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        new_world();
        fetch_named(c.command);
        const std::string before = world_state();
        EXPECT_EQ(run(c.command), c.reply);
        EXPECT_EQ(world_state(), before);
    }
}

TEST(Game2Hooks, GuardedAndContainerOnlyItemsRefuseToBeTaken)
{
    // The first value is the room to stand in. fetch_named isn't used here: it would put the staff
    // or amber straight into the player's hands and bypass the refusal being tested.
    const std::vector<std::pair<std::string, Case>> cases = {
        {"Trove", {"get amber", "The amber is tightly gripped by the claw."}},
        {"Grotto", {"get staff", "The staff is encased within solid ice."}},
        {"Grotto", {"use staff", "The staff is encased within solid ice."}},
        {"Active", {"get essence", "The vaporous essence needs a special container."}},
        {"Active", {"get", "You can't take anything right now."}},
    };
    for (const auto& [where, c] : cases) {
        SCOPED_TRACE(where + ": " + c.command);
        new_world();
        player.loc = room_named(where);
        EXPECT_EQ(run(c.command), c.reply);
        // The load starts at 0 in a new world, so 0 here shows that the refused command picked
        // nothing up.
        EXPECT_EQ(player.load, 0u);
        EXPECT_EQ(player.over, Over::Playing);
    }
}

// The steps share one world and depend on their order. The coal is refused first, the furnace then
// yields a diamond, and the staff accepts that. The load starts at 2 for staff and coal and ends
// at 1, since the diamond is used up in the staff.
TEST(Game2Hooks, TheStaffTakesTheCoalOnlyOnceItIsADiamond)
{
    new_world();
    player.loc = room_named("Devices");
    fetch_named("staff coal");
    play({
        {"use staff coal", "The staff and coal can't be used together."},
        {"use coal furnace", "The apparatus clanks noisily and hisses for a few minutes before finishing."},
        {"get diamond", "Took diamond."},
        {"use staff diamond", "The staff can now control portals."},
        {"staff", "The staff can't be used alone. Try a combo with another item."},
        {"diamond", "Diamond not available."},
    });
    // The staff is still found by the same word after the change, but its displayed text is now
    // different. The diamond's location is Room_End, which puts it out of the world.
    EXPECT_EQ(item_by_word("staff")->text(), "portal STAFF");
    EXPECT_EQ(item_by_word("staff")->loc, Carried);
    EXPECT_EQ(item_by_word("diamond")->loc, Room_End);
    EXPECT_EQ(player.load, 1u);

    // Sets the room directly instead of walking there; the carried staff comes along. The move
    // south-east then shows that the portal really lets the player through, beyond the reply that
    // says it changed.
    player.loc = room_named("Anteroom");
    play({
        {"use staff portal", "The staff pulsates brightly and changes the portal's composition."},
        {"se", "Moved south-east. Entering the portal momentarily disorientates you."},
    });
}

TEST(Game2Hooks, AFlameInTheGasKillsBeforeTheDynamiteCan)
{
    new_world();
    player.loc = room_named("Gas");
    fetch_named("matches dynamite");
    // The reply is what shows that the gas rule answered first, because the Died outcome alone
    // wouldn't tell which cause killed the player.
    EXPECT_EQ(run("use dynamite matches"),
              "The fumes are highly flammable and the burning gas instantly turns you to ash.");
    EXPECT_EQ(player.over, Over::Died);
}

TEST(Game2Hooks, ScoreAtTheStartCountsTheRelicsNotYetInTheWorld)
{
    new_world();
    // Makes sure the boots are still out of the world before scoring, since otherwise the count of
    // 5 wouldn't show that such a relic is included.
    ASSERT_EQ(item_by_word("boots")->loc, Room_End);
    EXPECT_EQ(run("score"), "Drop 5 more relics at the start.");
    EXPECT_EQ(player.over, Over::Playing);
}
