// The screens of game 1 as the player sees them, compared cell by cell through
// the in-memory console: the main screen in its variations, the status panel,
// the help screen and both endings; then the text operations on their own.
#include "FrontTest.h"

namespace {

// The Shed's room line, description and its crowbar, from the given row on.
Picture& shed(Picture& p, int y)
{
    p.row(0, y, {{" Start ", Light}, {"Shed: N.", Grey}})
        .at(0, y + 1, " You're inside a small tool shed made from corrugated tin. It has several", Grey)
        .at(0, y + 2, " spacious shelves and would make an excellent storage place for your relics.", Grey)
        .row(0, y + 4, {{" See strong ", Grey}, {"crowbar", Item_Blue}, {".", Grey}});
    return p;
}

const char* const No_Load = " Weight 0/6              Relics 0/5";

} // namespace

TEST_F(Front, FirstScreenShowsTheWelcomeAsWrittenAndTheStartNode)
{
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), 1u);
    Picture p = main_frame({"N"});
    p.at(0, 1, " Skarnwick 1: Duskmere - 1.0. Use help for info.", Brown)
        .at(0, 2, " Good luck on your quest! Unlocked fast-travel to the start.", Brown);
    shed(p, 4).at(0, 17, No_Load, Light).at(50, 17, "Start", Grey);
    EXPECT_SCREEN(console.frames[0], p);
    EXPECT_EQ(console.title, "Skarnwick 1: Duskmere - 1.0");
    EXPECT_EQ(console.screen.attribute(), Light) << "typed characters are echoed light grey";
}

TEST_F(Front, RoomWithSentencesAndSeeLineColoursEachItemByKind)
{
    item[30].loc = 34; // BONES, a fixture
    item[33].loc = 34; // CYCLOPS, a deadly presence
    item[0].loc = 34;  // BRACELET, a relic lying at the start
    player.line = "Moved south.";
    redraw();
    Picture p = main_frame({"N"});
    p.at(0, 1, " Moved south.", Brown)
        .row(0, 3, {{" Start ", Light}, {"Shed: N.", Grey}})
        .at(0, 4, " You're inside a small tool shed made from corrugated tin. It has several", Grey)
        .at(0, 5, " spacious shelves and would make an excellent storage place for your relics.", Grey)
        .row(0, 7, {{" A gruesome assembly of magically bound ", Grey}, {"bones ", Item_Blue}, {"floats to the north.", Grey}})
        .row(0, 8, {{" A drooling ", Grey}, {"cyclops ", Item_Red},
                    {"wielding a monstrous club guards the way north and east.", Grey}})
        .row(0, 10, {{" See warmth ", Grey}, {"bracelet", Item_Gold}, {", strong ", Grey}, {"crowbar", Item_Blue}, {".", Grey}})
        .at(0, 17, " Weight 0/6              Relics 1/5", Light)
        .at(50, 17, "Start", Grey);
    EXPECT_SCREEN(console.frames.back(), p);
    EXPECT_EQ(player.line, "") << "the shown message is emptied";
}

TEST_F(Front, EmptyMessageKeepsOneSpaceRowAndTheRoomOnRowThree)
{
    player.line = "";
    redraw();
    Picture p = main_frame({"N"});
    p.at(0, 1, " ", Brown);
    shed(p, 3).at(0, 17, No_Load, Light).at(50, 17, "Start", Grey);
    EXPECT_SCREEN(console.frames.back(), p);
}

TEST_F(Front, FullInventoryFillsBothColumnsWithStatus)
{
    for (uint32_t i : {0, 1, 6, 14, 22, 24})
        item[i].loc = Carried;
    player.load = 6;
    player.line = "";
    item[0].on = 1;  // bracelet worn
    item[14].on = 1; // lantern lit
    item[6].Part.first.at(&item[28]) = true; // water in the bottle
    redraw();
    Picture p = main_frame({"N"});
    p.at(0, 1, " ", Brown);
    shed(p, 3)
        .at(0, 17, " Weight 6/6              Relics 0/5", Light)
        .at(50, 17, "Start", Grey)
        .row(1, 18, {{"Warmth ", Grey}, {"bracelet", Item_Gold}, {": worn ", Grey}})
        .row(1, 19, {{"Jade ", Item_Gold}, {"scabbard ", Grey}})
        .row(1, 20, {{"Clear ", Grey}, {"bottle", Item_Blue}, {": water ", Grey}})
        .row(25, 18, {{"Glass ", Grey}, {"lantern", Item_Blue}, {": lit ", Grey}})
        .row(25, 19, {{"Seed ", Item_Blue}, {"pod ", Grey}})
        .row(25, 20, {{"Sling ", Item_Blue}, {"& bullets ", Grey}});
    EXPECT_SCREEN(console.frames.back(), p);
}

TEST_F(Front, UnlockedAreasFillColumnsOfFour)
{
    for (Area& a : area)
        a.unlocked = true;
    player.line = "";
    redraw();
    Picture p = main_frame({"N"});
    p.at(0, 1, " ", Brown);
    shed(p, 3).at(0, 17, No_Load, Light);
    const char* names[] = {"Cemetery", "Farm", "Forest", "Fort", "Garden", "Hamlet",
                           "Hills", "Inn", "Peaks", "Start", "Tower"};
    for (int n = 0; n < 11; ++n)
        p.at(50 + 10 * (n / 4), 17 + n % 4, names[n], Grey);
    EXPECT_SCREEN(console.frames.back(), p);
}

TEST_F(Front, AwayFromTheNodeTheAreaIsGreyAndAnEmptyRoomHasNoItemRows)
{
    player.loc = 31; // Gravel, in the garden, whose node is Plants
    room[31].Desc[0] = "on a gravel path.";
    player.line = "Moved north.";
    redraw();
    Picture p = main_frame({"S", "W", "NW"});
    p.at(0, 1, " Moved north.", Brown)
        .row(0, 3, {{" Garden ", Grey}, {"Gravel: S, W, NW.", Grey}})
        .at(0, 4, " You're on a gravel path.", Grey)
        .at(0, 17, No_Load, Light)
        .at(50, 17, "Start", Grey);
    EXPECT_SCREEN(console.frames.back(), p);
}

TEST_F(Front, ARoomWithoutExitsSaysSo)
{
    room[34].exit.fill(Room_End);
    player.line = "";
    EXPECT_EQ(exit_list(true), "no visible exits");
    redraw();
    EXPECT_EQ(console.frames.back().row_text(3), " Start Shed: no visible exits.");
    for (int x = 0; x < 80; ++x)
        EXPECT_EQ(console.frames.back().at(x, 0), con::Cell({Menu_Text[x], Bar})) << "column " << x;
}

TEST_F(Front, ExitListsInDirectionOrder)
{
    player.loc = 13; // Centre, with eight exits
    EXPECT_EQ(exit_list(true), "N, S, E, W, NE, NW, SE, SW");
    EXPECT_EQ(exit_list(false), "N S E W NE NW SE SW");
    player.loc = 10; // Volcano
    EXPECT_EQ(exit_list(true), "W, D");
}

// Text past the last row is dropped by the buffer; the status panel, drawn
// afterwards, covers rows 15 to 20 only where it writes.
TEST_F(Front, FlowingTextPastTheLastRowIsDroppedNotWrittenOutside)
{
    std::string message;
    for (int n = 1; n <= 30; ++n)
        message += " line " + std::to_string(n) + (n < 30 ? "\n" : "");
    player.line = message;
    redraw();
    Picture p = main_frame({"N"});
    for (int n = 1; n <= 20; ++n)
        p.at(0, n, " line " + std::to_string(n), Brown);
    p.at(0, 15, " -> ", Light)
        .at(0, 16, std::string(80, '_'), Brown)
        .at(0, 17, No_Load, Light)
        .at(50, 17, "Start", Grey);
    EXPECT_SCREEN(console.frames.back(), p);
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
    for (uint32_t i = 0; i < 5; ++i)
        item[i].loc = 34;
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
    player.loc = 59; // Outside, where the cyclops stands
    console.command("n").key('x');
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(console.frames.size(), 2u);
    Picture p;
    p.at(0, 1, " The cyclops cracks open your skull with several powerful swings of its club.", Item_Red)
        .at(0, 3, " You've died. Failure ending!", Item_Red)
        .at(1, 19, "Press any key...", Light);
    EXPECT_SCREEN(console.frames[1], p);
}

TEST_F(Front, LongFatalMessageIsWrappedOnTheEnding)
{
    player.over = Over::Died;
    player.line = "Something long and terrible happens to you here, far too long to fit on one row of the screen.";
    show_ending();
    Picture p;
    p.at(0, 1, " Something long and terrible happens to you here, far too long to fit on one", Item_Red)
        .at(0, 2, " row of the screen.", Item_Red)
        .at(0, 4, " You've died. Failure ending!", Item_Red)
        .at(1, 19, "Press any key...", Light);
    EXPECT_SCREEN(console.frames.back(), p);
}

TEST(Wrap, BreaksBeforeTheSpaceBetweenWords)
{
    const std::string a78(78, 'a');
    const std::string words79 = std::string(70, 'b') + " cccccccc"; // 79, no space at the end
    struct Case {
        std::string text, wrapped;
    } cases[] = {
        {"", " "},
        {"Moved north.", " Moved north."},
        {a78, " " + a78},
        {words79, " " + std::string(70, 'b') + "\n cccccccc"},
        {a78 + " next", " " + a78 + "\n next"}, // the 80th cell is the space itself
        {" Laid out\n by its author.", " Laid out\n by its author."},
        {std::string(60, 'd') + " " + std::string(60, 'e') + " " + std::string(60, 'f'),
         " " + std::string(60, 'd') + "\n " + std::string(60, 'e') + "\n " + std::string(60, 'f')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrap(c.text), c.wrapped) << "text: " << c.text;
}

TEST_F(Front, WriteColouredPaintsItemWordsByKind)
{
    struct Case {
        std::string text;
        std::vector<std::pair<std::string_view, uint8_t>> shown;
    } cases[] = {
        {"warmth BRACELET", {{"warmth ", Grey}, {"bracelet", Item_Gold}}},
        {"JADE scabbard", {{"Jade ", Item_Gold}, {"scabbard", Grey}}},
        {"SLING & bullets", {{"Sling ", Item_Blue}, {"& bullets", Grey}}},
        {"A single capital stays", {{"A single capital stays", Grey}}},
        {"XYZ names nothing", {{"Xyz names nothing", Grey}}},
        {"the KEY, then BONES go", {{"the ", Grey}, {"key", Item_Blue}, {", then ", Grey}, {"bones ", Item_Blue}, {"go", Grey}}},
        {"large KEY XYZ keeps", {{"large ", Grey}, {"key xyz ", Item_Blue}, {"keeps", Grey}}},
        {"The CYCLOPS.", {{"The ", Grey}, {"cyclops", Item_Red}, {".", Grey}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        clear_screen(console.back);
        console.back.set_attribute(Item_Red);
        write_coloured(c.text);
        Picture p;
        int x = 0;
        for (auto [text, attr] : c.shown) {
            p.at(x, 0, text, attr);
            x += static_cast<int>(text.size());
        }
        EXPECT_SCREEN(console.back, p) << "text: " << c.text;
    }
}
