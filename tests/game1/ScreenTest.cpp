// The screens of game 1 as the player sees them, compared cell by cell through
// the in-memory console: its first screen, its help screen and both endings,
// each with the game's own texts as written. How the front end lays out any
// game's screens is shown on the fixture game (tests/fixture/ScreenTest.cpp).
#include "FrontTest.h"
#include "Names.h"

TEST_F(Front, FirstScreenShowsTheWelcomeAsWrittenAndTheStartNode)
{
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), 1u);
    Picture p = main_frame({"N"});
    p.at(0, 1, " Skarnwick 1: Duskmere - 1.0. Use help for info.", Brown)
        .at(0, 2, " Good luck on your quest! Unlocked fast-travel to the start.", Brown)
        .row(0, 4, {{" Start ", Light}, {"Shed: N.", Grey}})
        .at(0, 5, " You're inside a small tool shed made from corrugated tin. It has several", Grey)
        .at(0, 6, " spacious shelves and would make an excellent storage place for your relics.", Grey)
        .row(0, 8, {{" See strong ", Grey}, {"crowbar", Item_Blue}, {".", Grey}})
        .at(0, 17, " Weight 0/6              Relics 0/5", Light)
        .at(50, 17, "Start", Grey);
    EXPECT_SCREEN(console.frames[0], p);
    EXPECT_EQ(console.title, "Skarnwick 1: Duskmere - 1.0");
    EXPECT_EQ(console.screen.attribute(), Light) << "typed characters are echoed light grey";
}

TEST_F(Front, HelpScreenIgnoresClicksAndReturnsToContinue)
{
    console.command("help").click(70, 0).key(0); // Shift alone continues
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), 3u);
    Picture p = help_picture("Skarnwick 1: Duskmere - 1.0",
                             "Explore the countryside of an abandoned land lying in ruin.");
    EXPECT_SCREEN(console.frames[1], p);
    EXPECT_EQ(message(2), " Continue your quest.");
}

TEST_F(Front, SuccessfulEndingShowsTheWinningMessageAsWrittenInGold)
{
    for (uint32_t relic : {names::Bracelet, names::Jade, names::Sickle, names::Skull, names::Sphere})
        item[relic].loc = names::Shed;
    console.command("score").click(70, 0).key('x').key('y');
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), 2u) << "the winning command draws no main screen";
    Picture p;
    p.at(0, 1, " You've solved the secrets of the Duskmere and found the relics.", Item_Gold)
        .at(0, 3, " Other games in the Skarnwick series are available for your enjoyment.", Item_Gold)
        .at(0, 5, " Well done. Successful ending!", Item_Gold)
        .at(1, 19, "Press any key...", Light)
        .cursor(17, 19);
    EXPECT_SCREEN(console.frames[1], p);
    EXPECT_EQ(console.waiting(), 1u) << "the ending waits for exactly one key, not a click";
}

TEST_F(Front, FailureEndingShowsTheFatalMessageInRed)
{
    player.loc = names::Outside; // where the cyclops stands
    console.command("n").key('x');
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), 2u);
    Picture p;
    p.at(0, 1, " The cyclops cracks open your skull with several powerful swings of its club.", Item_Red)
        .at(0, 3, " You've died. Failure ending!", Item_Red)
        .at(1, 19, "Press any key...", Light);
    EXPECT_SCREEN(console.frames[1], p);
}
