// New, save and resume in Skarnwick 2: the exact file of a new game, saves
// along the whole winning route resumed in a fresh game, the names that change
// (potion, diamond) and the Mosaic's new exit kept by the file, and files that
// are not this game's saves refused without a change.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "SaveWorld.h"
#include "Save.h"
#include "TestSupport.h"

namespace {

const std::string Saved = "Your game has been saved.";
const std::string Resumed = "Your game has been resumed.";
// Windows looks beside the executable; elsewhere the game looks in the current folder.
#ifdef _WIN32
const std::string No_File = "Read Error: save.sk2 must be at the same level as the executable.";
#else
// This wording and the one above differ only in where the player is told to look, so a change to
// the message has to be made in both branches.
const std::string No_File = "Read Error: save.sk2 must be in the current folder.";
#endif
const std::string Not_A_Save = "Read Error: save.sk2 is not a saved game of this adventure.";
const std::string Write_Error = "Write Error: save.sk2 must have write privileges.";
// The reply of the new command as well as the first line of a fresh game, so both must stay word
// for word the same.
const std::string Opening =
    " Skarnwick 2: Stonevein - 1.0. Use help for info.\n Good luck on your quest! Unlocked fast-travel to the start.";

// Saves, starts the program afresh and resumes.
void save_and_restart()
{
    // The asserts leave only this helper when they fail; the calling test goes on to its own
    // checks.
    ASSERT_EQ(run("save"), Saved);
    // Wipes the played state before resuming, so whatever the test finds afterwards can only have
    // come from the file.
    new_world();
    ASSERT_EQ(run("resume"), Resumed);
}

} // namespace

TEST(SaveFile2, NewGameWritesTheExactShiftedText)
{
    ScratchDir dir;
    new_world();
    ASSERT_EQ(run("save"), Saved);
    // game2_new_save holds the plain text, while the file holds it shifted, so the expected text
    // goes through the same shift before the bytes are compared.
    EXPECT_EQ(file_bytes("save.sk2"), shifted(game2_new_save));
    EXPECT_EQ(game2_new_save.substr(0, 3), "52 ") << "item 0, the amber, starts in the Trove";
    EXPECT_EQ(game2_new_save.substr(game2_new_save.size() - 5), " 38 0") << "the Crawl, then load 0";
}

TEST(SaveFile2, EveryStepOfTheWinningRouteResumesInAFreshGameThatStillWins)
{
    ScratchDir dir;
    resume_before_every_route_step();
}

// Each part plays the route through one command that changes something a fresh game doesn't have,
// then saves, restarts and looks for the change. A save that kept only locations would bring back
// the coal, the beaker and the closed wall.
TEST(SaveFile2, ChangedNamesAndTheMosaicExitSurviveAResume)
{
    ScratchDir dir;
    play_route_steps(steps_through("get diamond"));
    save_and_restart();
    EXPECT_EQ(item[10].name(), "diamond");
    // Dropping it by its new name shows that commands know the name too and that the item is still
    // carried.
    EXPECT_EQ(run("drop diamond"), "Dropped diamond.");

    play_route_steps(steps_through("use eye wall"));
    save_and_restart();
    // Index 2 is east. Checking the target room and then walking there covers both the stored exit
    // and its use.
    EXPECT_EQ(room[room_named("Mosaic")].exit[2], room_named("Writing"));
    EXPECT_EQ(run("e"), "Moved east.");

    play_route_steps(steps_through("put essence into bag"));
    save_and_restart();
    EXPECT_TRUE(item[1].Part.first.begin()->second);

    play_route_steps(steps_through("get potion"));
    save_and_restart();
    EXPECT_EQ(item[6].name(), "potion");
    EXPECT_EQ(run("drop potion"), "Dropped potion.");
}

// Unlike the tests above, this resumes over a game that has moved on, so anything the file or the
// resume leaves out would keep its later value and show in the dump.
TEST(SaveFile2, ResumeTakesBackWhatWasPlayedSince)
{
    ScratchDir dir;
    for (size_t at : {size_t(0), steps_through("get diamond"), steps_through("use eye wall"),
                      steps_through("use lamp matches"), steps_through("get potion")}) {
        play_route_steps(at);
        const std::string saved = world_dump();
        ASSERT_EQ(run("save"), Saved);
        // Plays up to twelve further commands and leaves out the route's last one, which wins the
        // game and would end play before the resume. From step 0 it runs commands 0 to 11.
        for (size_t n = at; n < at + 12 && n + 1 < route_commands().size(); ++n)
            run(route_commands()[n]);
        // Without a real change in between, the comparison after the resume would pass even if
        // resume did nothing.
        ASSERT_NE(world_dump(), saved) << "the steps after " << at << " change the game";
        ASSERT_EQ(run("resume"), Resumed);
        EXPECT_EQ(world_dump(), saved) << "saved at step " << at;
    }
}

// Starts from a real save and spoils it in one respect per row, so a refusal can be traced to the
// rule that row names. The save is made late in the route, when items have changed names and
// holders have given up what they hid.
TEST(ResumeFile2, FilesThatAreNotThisGamesSavesChangeNothing)
{
    ScratchDir dir;
    play_route_steps(steps_through("get potion"));
    const std::string good = save_text();
    const std::string good_dump = world_dump();
    const std::vector<std::string> values = split_values(good);
    // Replaces values by their position in the plain text and only then shifts the result, so
    // positions can be counted in values and not in bytes. A position past the end throws instead
    // of quietly making the file longer.
    auto with_all = [&](std::initializer_list<std::pair<size_t, uint32_t>> changes) {
        std::vector<std::string> v = values;
        for (const auto& [at, value] : changes)
            v.at(at) = std::to_string(value);
        return shifted(join_values(v));
    };
    auto with = [&](size_t at, std::string value) { return with_all({{at, static_cast<uint32_t>(std::stoul(value))}}); };
    std::vector<std::string> fewer(values.begin(), values.end() - 1);

    // Every holder has let its hidden item go, and the furnace made the diamond.
    auto at = [](const char* word) { return item_at(static_cast<uint32_t>(item_by_word(word) - item.data())); };
    const std::string nowhere = std::to_string(Room_End);
    // Rows below put these holders back into the world while their hidden items are out. That
    // contradiction exists only if the holders are gone from the good save.
    for (const char* holder : {"crusher", "locker", "orc", "statues", "furnace"})
        ASSERT_EQ(values[at(holder)], nowhere) << holder;
    ASSERT_NE(values[at("coal")], nowhere);
    // An item takes three values in a row: location, state and name. Here the coal's state is 1,
    // the diamond, which lets a later row set it back to 0 while leaving the new name in place.
    ASSERT_EQ(values[at("coal") + 1], "1");
    ASSERT_EQ(values[at("boots")], "61");
    ASSERT_EQ(values[at("claw")], "52") << "the claw stands in the Trove";

    // Values past a range use the first one that is too large: the potion's word count is one past
    // its last word index, and Room_End + 1 is one past the value that means no exit. Other rows
    // use numbers that are valid alone but clash with the rest of the save.
    const Refused cases[] = {
        {"the other game's new game", shifted(game1_new_save)},
        {"one value short", shifted(join_values(fewer))},
        {"the potion's name past its last word", with(item_at(6) + 2, std::to_string(item[6].Word.first.size()))},
        {"the staff's state past its last", with(item_at(4) + 1, "2")},
        {"the potion named ahead of its state", with(item_at(6) + 2, "2")},
        {"the amber called by another of its words", with(at("amber") + 2, "1")},
        {"the coal named diamond back in its first state", with(at("coal") + 1, "0")},
        // A hidden item out while its holder still hides it: a row for each holder.
        {"the diamond out of the crusher still standing", with(at("crusher"), "33")},
        {"the dynamite out of the shut locker", with_all({{at("locker"), 41}, {at("dynamite"), 16}})},
        {"the match box out of the orc still lying there", with_all({{at("orc"), 2}, {at("matches"), 2}})},
        {"the boots out while the statues stand", with(at("statues"), "46")},
        {"the diamond made while the furnace stands", with(at("furnace"), "20")},
        // A fixture never leaves the room it was built in, but to leave the world.
        {"the claw moved into the Crawl", with(at("claw"), "38")},
        {"the Mosaic's east exit past Room_End", with(exits_at() + 2, std::to_string(Room_End + 1))},
        {"unlocked not a flag", with(areas_at() + Start, "2")},
        {"load not the carried count", with(player_at() + 1, std::to_string(player.load + 1))},
    };
    // The files are tried on a game at an earlier step than the save, so a file that was partly
    // applied would leave traces.
    expect_refused(cases, steps_through("get acid") + 1, good_dump, "save.sk2", Not_A_Save);

    play_route_steps(steps_through("get acid") + 1);
    // The unspoiled save must be accepted at the same point, or the refusals above would prove
    // nothing about the changes made in their rows.
    EXPECT_TRUE(save_fits(shifted(good)));
    // Makes sure no file is left for the next resume. The result is ignored because only the
    // file's absence matters.
    std::remove("save.sk2");
    const std::string before = world_dump();
    EXPECT_EQ(run("resume"), No_File);
    EXPECT_EQ(world_dump(), before);
}

TEST(SaveFailure2, ASaveNameTakenByAFolderIsAWriteError)
{
    ScratchDir dir;
    // A folder of that name can't be opened as a file for writing, which forces the error without
    // touching permissions. It must still be a folder afterwards.
    std::filesystem::create_directory("save.sk2");
    play_route_steps(20);
    EXPECT_EQ(run("save"), Write_Error);
    EXPECT_TRUE(std::filesystem::is_directory("save.sk2"));
}

TEST(NewGame2, DuringPlayStartsAgainFromTheOpening)
{
    ScratchDir dir;
    new_world();
    const std::string fresh = world_dump();
    play_route_steps(steps_through("get potion")); // names changed, the Mosaic opened, areas unlocked, relics carried
    EXPECT_EQ(run("new"), Opening);
    EXPECT_EQ(world_dump(), fresh);
    // Items 6 and 10 were the potion and the diamond a moment ago. They are read by index, since
    // their later words would find them under either name.
    EXPECT_EQ(item[6].name(), "beaker");
    EXPECT_EQ(item[10].name(), "coal");
    EXPECT_EQ(player.load, 0u);
    for (uint32_t a = 0; a < Area_End; ++a)
        EXPECT_EQ(area[a].unlocked, a == Start) << area[a].Word;
}
