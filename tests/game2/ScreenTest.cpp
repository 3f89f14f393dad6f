// The screens of Skarnwick 2 where they differ from game 1's, compared cell by
// cell through the in-memory console: the first screen, the help screen's own
// title lines, the names that change during play, all twelve areas unlocked,
// and both endings. The screens come from playing the winning route itself.
#include "FrontTest.h"


namespace {

const char* const Crawl_1 = " You're at a dead-end of an unfinished tunnel with a low ceiling. A crawl leads";
const char* const Crawl_2 = " east. This area is relatively hidden so it's safe to store relics here.";

// The counts line and the unlocked areas, which fill columns of four.
Picture& status(Picture& p, int load, int relics, std::initializer_list<const char*> areas)
{
    p.at(0, 17, " Weight " + std::to_string(load) + "/6              Relics " + std::to_string(relics) + "/5", Light);
    int n = 0;
    for (const char* name : areas) {
        p.at(50 + 10 * (n / 4), 17 + n % 4, name, Grey);
        ++n;
    }
    return p;
}

class Game2Screen : public Front {
protected:
    // Types the winning route on from where the last call stopped, up to and
    // including the next `last` (to the end when empty), and answers how many
    // commands are typed in all: every command but the winning one draws one
    // main screen, so frames[n] is the screen after command n.
    size_t type_route(const std::string& last = "")
    {
        while (typed_ < route_commands().size()) {
            const std::string& command = route_commands()[typed_++];
            console.command(command);
            if (command == last)
                return typed_;
        }
        EXPECT_TRUE(last.empty()) << "the route has no command " << last;
        return typed_;
    }

private:
    size_t typed_ = 0;
};

} // namespace

TEST_F(Game2Screen, FirstScreenShowsTheWelcomeAsWrittenAndTheStartNode)
{
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), 1u);
    Picture p = main_frame({"E"});
    p.at(0, 1, " Skarnwick 2: Stonevein - 1.0. Use help for info.", Brown)
        .at(0, 2, " Good luck on your quest! Unlocked fast-travel to the start.", Brown)
        .row(0, 4, {{" Start ", Light}, {"Crawl: E.", Grey}})
        .at(0, 5, Crawl_1, Grey)
        .at(0, 6, Crawl_2, Grey);
    status(p, 0, 0, {"Start"});
    EXPECT_SCREEN(console.frames[0], p);
    EXPECT_EQ(console.title, "Skarnwick 2: Stonevein - 1.0");
}

// Only the two title lines are the game's own; the rest is game 1's help.
TEST_F(Game2Screen, HelpScreenCarriesTheGamesOwnTitleLines)
{
    console.command("help").key('x');
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), 3u);
    Picture p = help_picture("Skarnwick 2: Stonevein - 1.0",
                             "Explore a subterranean region deep beneath the surface of the earth.");
    EXPECT_SCREEN(console.frames[1], p);
    EXPECT_EQ(message(2), " Continue your quest.");
}

// The coal becomes the diamond and the beaker the potion: the screen shows the
// new state texts with the new words coloured as plain items, and messages use
// the new names.
TEST_F(Game2Screen, ChangedNamesShowTheirNewStatesColouredByKind)
{
    const size_t transmuted = type_route("use coal furnace");
    const size_t taken = type_route("get potion");
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), taken + 1);

    Picture devices = main_frame({"S"});
    devices.at(0, 1, " The apparatus clanks noisily and hisses for a few minutes before finishing.", Brown)
        .row(0, 3, {{" Lab ", Grey}, {"Devices: S.", Grey}})
        .at(0, 4, " You're amongst alchemical contraptions of dials, gauges and coiled copper", Grey)
        .at(0, 5, " piping that hum and tick. The design station is back to the south.", Grey)
        .row(0, 7, {{" See perfect ", Grey}, {"diamond", Item_Blue}, {".", Grey}})
        .row(1, 18, {{"Match ", Grey}, {"box ", Item_Blue}});
    status(devices, 1, 0, {"Barracks", "Core", "Dam", "Lab", "Mess", "Mine", "Quarry", "Start"});
    EXPECT_SCREEN(console.frames[transmuted], devices);

    Picture mixing = main_frame({"N"});
    mixing.at(0, 1, " Took potion.", Brown)
        .row(0, 3, {{" Lab ", Grey}, {"Mixing: N.", Grey}})
        .at(0, 4, " You're in the concoction area, crowded with bubbling vessels and winding glass", Grey)
        .at(0, 5, " tubes. Coloured vapours drift north towards the design station.", Grey)
        .row(1, 18, {{"Ethereal ", Grey}, {"bag ", Item_Gold}})
        .row(1, 19, {{"Demonhide ", Grey}, {"boots", Item_Gold}, {": worn ", Grey}})
        .row(1, 20, {{"Fire ", Grey}, {"potion ", Item_Blue}})
        .row(25, 18, {{"Perfect ", Grey}, {"diamond ", Item_Blue}});
    status(mixing, 4, 1,
           {"Archive", "Barracks", "Core", "Dam", "Lab", "Mess", "Mine", "Quarry", "Ruins", "Start", "Volcano"});
    EXPECT_SCREEN(console.frames[taken], mixing);
}

TEST_F(Game2Screen, AllTwelveAreasFillTheThreeColumnsBeforeTheWin)
{
    const size_t commands = type_route();
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), commands + 1);
    Picture p = main_frame({"E"});
    p.at(0, 1, " Dropped amber, bag, boots, staff.", Brown)
        .row(0, 3, {{" Start ", Light}, {"Crawl: E.", Grey}})
        .at(0, 4, Crawl_1, Grey)
        .at(0, 5, Crawl_2, Grey)
        .row(0, 7, {{" See blue ", Grey}, {"amber", Item_Gold}, {", ethereal ", Grey}, {"bag", Item_Gold},
                    {", demonhide ", Grey}, {"boots", Item_Gold}, {", seeing ", Grey}, {"eye", Item_Gold},
                    {", portal ", Grey}, {"staff", Item_Gold}, {".", Grey}});
    status(p, 0, 5,
           {"Archive", "Barracks", "Core", "Dam", "Lab", "Mess", "Mine", "Quarry", "Ruins", "Sanctum", "Start",
            "Volcano"});
    EXPECT_SCREEN(console.frames[commands - 1], p);
}

TEST_F(Game2Screen, WinningRouteEndsOnTheSuccessScreenInGold)
{
    const size_t commands = type_route();
    console.click(70, 0).key('x').key('y');
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), commands + 1) << "the winning command draws no main screen";
    Picture p;
    p.at(0, 1, " You've solved the secrets of the Stonevein and found the relics.", Item_Gold)
        .at(0, 3, " Other games in the Skarnwick series are available for your enjoyment.", Item_Gold)
        .at(0, 5, " Well done. Successful ending!", Item_Gold)
        .at(1, 19, "Press any key...", Light)
        .cursor(17, 19);
    EXPECT_SCREEN(console.frames.back(), p);
    EXPECT_EQ(console.waiting(), 1u) << "the ending waits for exactly one key, not a click";
}

TEST_F(Game2Screen, WalkingPastTheTrollEndsOnTheFailureScreenInRed)
{
    const size_t crane = type_route("use lever crane");
    for (const char* step : {"d", "d", "s", "e", "e", "n", "n"})
        console.command(step);
    console.key('x');
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), crane + 6 + 2) << "the fatal move draws no main screen";
    EXPECT_EQ(console.frames[crane + 6].row_text(3), " Core Bridge: N, S.");
    Picture p;
    p.at(0, 1, " Blows from the troll's mace snap your bones and knock you into the chasm.", Item_Red)
        .at(0, 3, " You've died. Failure ending!", Item_Red)
        .at(1, 19, "Press any key...", Light)
        .cursor(17, 19);
    EXPECT_SCREEN(console.frames.back(), p);
}
