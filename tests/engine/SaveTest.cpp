// New, save and resume, played through the parser in Skarnwick 1: the exact
// file of a new game, saves along the whole winning route resumed in a fresh
// game, a table of damaged files that must change nothing, saves that fail
// without harming the previous file, and the save among what else a folder
// holds: links, FIFOs, permissions, and a second game saving at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "Game1Ids.h"
#include "Save.h"
#include "SaveFile.h"
#include "SaveWorld.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

const std::string Saved = "Your game has been saved.";
const std::string Resumed = "Your game has been resumed.";
const std::string Write_Error = "Write Error: save.sk1 must have write privileges.";
// Windows keeps its first text; elsewhere the reply names the folder looked in.
#ifdef _WIN32
const std::string No_File = "Read Error: save.sk1 must be at the same level as the executable.";
#else
const std::string No_File = "Read Error: save.sk1 must be in the current folder.";
#endif
const std::string Not_A_Save = "Read Error: save.sk1 is not a saved game of this adventure.";
// The leading spaces and the line break are part of the reply, which also carries the unlocking of
// the start.
const std::string Opening =
    " Skarnwick 1: Duskmere - 1.0. Use help for info.\n Good luck on your quest! Unlocked fast-travel to the start.";

// Names of whatever lies directly in the folder: files, folders and links alike, without looking
// inside them. Comparing the whole list is how the tests notice a temporary file left behind.
std::vector<std::string> entries(const std::string& dir = ".")
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // The iterator gives entries in no fixed order, so they are sorted to compare with a written
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

using Names = std::vector<std::string>;

// Back from the cave with the beads, the bracelet still worn.
size_t bracelet_worn()
{
    // A count of commands, as play_route_steps() takes it: the steps up to and including the take,
    // plus the one that leaves the cave.
    return steps_through("get beads") + 1;
}

} // namespace

TEST(SaveFile, NewGameWritesTheExactShiftedText)
{
    ScratchDir dir;
    new_world();
    ASSERT_EQ(run("save"), Saved);
    // The file holds the save text with every byte shifted, so the known plain text is shifted
    // before comparing.
    EXPECT_EQ(file_bytes("save.sk1"), shifted(game1_new_save));
    EXPECT_EQ(game1_new_save.substr(0, 2), "5 ") << "item 0, the bracelet, starts in the Crater";
    // The text ends with the player's room and then the load, as it begins with the room of item
    // 0.
    EXPECT_EQ(game1_new_save.substr(game1_new_save.size() - 5), " 34 0") << "the Shed, then load 0";
    EXPECT_EQ(entries(), Names{"save.sk1"}) << "nothing left beside the save";
}

TEST(SaveFile, ByteShiftAddsPositionPlusLengthAndGoesBack)
{
    struct Case {
        std::string text, shifted;
    };
    // In "60 0" the length is 4, so the first byte gets 4 and each next one more: '6' + 4 is ':',
    // '0' + 5 is '5', the space + 6 is '&' and '0' + 7 is '7'.
    const Case cases[] = {
        {"", ""},
        {"5", "6"},         // + 1
        {"60 0", ":5&7"},   // + 4, 5, 6, 7
        {"\xff\xfe", "\x01\x01"}, // + 2, 3, wrapping
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        byte_shift(text, true);
        EXPECT_EQ(text, c.shifted);
        // The flag picks the direction: true adds the amounts, false takes them away. The length
        // does not change, so the same amounts come out both times.
        byte_shift(text, false);
        EXPECT_EQ(text, c.text);
    }

    // Past 256 bytes the amount itself wraps: position i of 300 gets (i + 300) % 256.
    std::string text(300, 'z');
    byte_shift(text, true);
    // Position 0 gets 300 % 256 = 44. Position 211 gets 511 % 256 = 255, the largest amount, and
    // position 212 gets 512 % 256 = 0, so that byte stays as it was.
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 'z' + 44);
    EXPECT_EQ(static_cast<unsigned char>(text[100]), ('z' + 144) % 256);
    EXPECT_EQ(static_cast<unsigned char>(text[211]), ('z' + 255) % 256);
    EXPECT_EQ(static_cast<unsigned char>(text[212]), 'z');
    // The other tests build and compare files through shifted(), so it must agree with
    // byte_shift() on long texts too.
    EXPECT_EQ(text, shifted(std::string(300, 'z')));
    byte_shift(text, false);
    EXPECT_EQ(text, std::string(300, 'z'));
}

TEST(SaveFile, EveryStepOfTheWinningRouteResumesInAFreshGameThatStillWins)
{
    ScratchDir dir;
    new_world();
    const auto& commands = route_commands();
    for (size_t n = 0; n < commands.size(); ++n) {
        // The dump is taken before the save, so a save that altered the game would fail the
        // comparison as well.
        const std::string before = world_dump();
        ASSERT_EQ(run("save"), Saved) << "before step " << n;
        new_world(); // as a later run of the program
        ASSERT_EQ(run("resume"), Resumed) << "before step " << n;
        // These are assertions that stop the test, since each later step is played on the world
        // just resumed and one loss would bring a string of follow-on failures.
        ASSERT_EQ(world_dump(), before) << "resumed before step " << n << " (" << commands[n] << ")";
        ASSERT_EQ(player.over, Over::Playing) << "before step " << n << " (" << commands[n] << ")";
        // The command acts on the resumed world, not on the one that was saved. A loss the dump
        // does not show could still keep the route from its win.
        run(commands[n]);
    }
    EXPECT_EQ(player.over, Over::Won) << "the route ends in a win";
}

TEST(SaveFile, ResumeTakesBackWhatWasPlayedSince)
{
    ScratchDir dir;
    // From before the crowbar, with the lantern lit at the inn, with two of
    // the altar's parts in, with the Graves' new exit, and with two relics home.
    for (size_t at : {size_t(0), steps_through("light lantern with box"), steps_through("put orchid on altar"),
                      steps_through("use brick tomb"), steps_through("drop sphere")}) {
        // This starts from a new game every time, so the rounds do not build on each other.
        play_route_steps(at);
        const std::string saved = world_dump();
        ASSERT_EQ(run("save"), Saved);
        // Plays at most twelve further steps, and stops short of the route's last command, which
        // would end the game.
        for (size_t n = at; n < at + 12 && n + 1 < route_commands().size(); ++n)
            run(route_commands()[n]);
        // Without a difference here the resume could do nothing and still pass.
        ASSERT_NE(world_dump(), saved) << "the steps after " << at << " change the game";
        ASSERT_EQ(run("resume"), Resumed);
        EXPECT_EQ(world_dump(), saved) << "saved at step " << at;
    }
}

TEST(SaveFile, TheGravesEastExitAndLitLanternSurviveAResume)
{
    ScratchDir dir;
    play_route_steps(steps_through("use brick tomb"));
    const uint32_t graves = room_named("Graves"), crypt = room_named("Crypt");
    // Exit 2 is the one to the east. A new game has Room_End there and breaking the tomb opens it,
    // so this room's exits have to be part of the save.
    ASSERT_EQ(room[graves].exit[2], crypt);
    ASSERT_EQ(run("save"), Saved);
    new_world();
    // Confirms that the new game closed the exit again, so the check below can owe its result to
    // nothing but the file.
    ASSERT_EQ(room[graves].exit[2], Room_End);
    ASSERT_EQ(run("resume"), Resumed);
    EXPECT_EQ(room[graves].exit[2], crypt);
    EXPECT_EQ(run("e"), "Moved east.");

    play_route_steps(steps_through("light lantern with box"));
    // Item 14 is the lantern.
    ASSERT_EQ(item[14].on, 1u);
    ASSERT_EQ(run("save"), Saved);
    new_world();
    ASSERT_EQ(run("resume"), Resumed);
    EXPECT_EQ(item[14].on, 1u);
    EXPECT_EQ(run("w"), "Moved west.") << "the basement needs the lit lantern";
}

TEST(ResumeFile, MissingFileChangesNothing)
{
    ScratchDir dir;
    play_route_steps(30);
    const std::string before = world_dump();
    EXPECT_EQ(run("resume"), No_File);
    EXPECT_EQ(world_dump(), before);
}

TEST(ResumeFile, DamagedFilesAreRefusedAndChangeNothing)
{
    ScratchDir dir;
    // A good file from further along the route, laid over a game that differs
    // from it almost everywhere, so that any value stored before the damage is
    // noticed.
    play_route_steps(bracelet_worn());
    // The plain text, unshifted. Each damaged file is made by changing values in it and shifting
    // the result, so a row breaks the value it names and not the encoding.
    const std::string good = save_text();
    const std::string good_dump = world_dump();
    const std::vector<std::string> values = split_values(good);
    const uint32_t carried = std::count_if(item.begin(), item.end(), [](auto& i) { return i.loc == Carried; });
    ASSERT_EQ(player.load, carried);
    // At least one must be carried, because the rows below use carried - 1, which would wrap round
    // to a huge number at zero.
    ASSERT_GE(carried, 1u);

    // Replaces several values in a copy of the good file. at() throws for an index past the end,
    // so a wrong position cannot pass unnoticed.
    auto with_all = [&](std::initializer_list<std::pair<size_t, uint32_t>> changes) {
        std::vector<std::string> v = values;
        for (const auto& [at, value] : changes)
            v.at(at) = std::to_string(value);
        return shifted(join_values(v));
    };
    // The value is text here, so that a row can hold something that is not a number.
    auto with = [&](size_t at, std::string value) {
        std::vector<std::string> v = values;
        v.at(at) = std::move(value);
        return shifted(join_values(v));
    };
    std::vector<std::string> fewer(values.begin(), values.end() - 1);
    std::vector<std::string> more = values;
    more.push_back("0");
    // Seven carried, each lying in a room and takeable, and a load to match.
    std::vector<std::string> seven = values;
    // "61" is Carried as the file writes it. The count starts from what is carried already and
    // marks further items until it reaches 7. Items that are nowhere or have a sentence() are
    // passed over, so that this row does not also bring out a hidden item or move a fixture.
    for (uint32_t i = 0, n = carried; n < 7; ++i)
        if (values[item_at(i)] != "61" && values[item_at(i)] != std::to_string(Room_End) && !item[i].sentence()) {
            seven[item_at(i)] = "61";
            ++n;
        }
    // The player's room comes first and the load right after it.
    seven[player_at() + 1] = "7";
    const uint32_t lying = 10; // the crowbar, used up; never carried in this file
    ASSERT_NE(values[item_at(lying)], "61");
    // The page still lies hidden in the safe and the sickle in the altar; the
    // tinderbox is out of the nest, which is gone like the cupboard.
    const std::string nowhere = std::to_string(Room_End);
    // These hold the starting points the rows about hidden items rely on. If the route changes and
    // one fails, choose another point on the route or rework the rows, or they would no longer
    // test what they say.
    ASSERT_EQ(values[item_at(g1::Page)], nowhere);
    ASSERT_EQ(values[item_at(g1::Safe) + 1], "0");
    ASSERT_EQ(values[item_at(g1::Sickle)], nowhere);
    ASSERT_NE(values[item_at(g1::Altar)], nowhere);
    ASSERT_EQ(values[item_at(g1::Tinderbox)], "61");
    ASSERT_EQ(values[item_at(g1::Nest)], nowhere);
    ASSERT_EQ(values[item_at(g1::Cupboard)], nowhere);

    struct Case {
        std::string what, bytes;
    };
    // An item's values are its room, then at + 1 its state, at + 2 its name, at + 3 its on flag,
    // and from + 4 one flag for each part. After the items come the exits, the areas, and last the
    // player's room and load. Where a row also changes who carries what, as with the spent
    // tinderbox, the load is adjusted so that the count is not what gets the file refused.
    const Case cases[] = {
        {"empty", ""},
        {"only spaces", shifted("      ")},
        {"one value short", shifted(join_values(fewer))},
        {"cut in the middle", shifted(good.substr(0, good.size() / 2))},
        {"one value too many", shifted(join_values(more))},
        {"a letter", with(item_at(3), "x")},
        {"a number with a letter", with(item_at(20) + 1, "0a")},
        {"a sign", with(item_at(12), "+1")},
        {"a negative number", with(item_at(5) + 1, "-1")},
        {"a number past 32 bits", with(item_at(8), "4294967296")},
        {"a huge number", with(exits_at() + 3, "99999999999999999999999999")},
        {"loc past Carried", with(item_at(lying), std::to_string(Carried + 1))},
        {"state past the last", with(item_at(29) + 1, std::to_string(item[29].Desc.first.size()))},
        {"name past the last", with(item_at(7) + 2, std::to_string(item[7].Word.first.size()))},
        {"on not a flag", with(item_at(14) + 3, "2")},
        {"part flag not a flag", with(item_at(29) + 4, "2")},
        {"exit past Room_End", with(exits_at() + 2, std::to_string(Room_End + 1))},
        {"unlocked not a flag", with(areas_at() + 4, "2")},
        {"player nowhere", with(player_at(), std::to_string(Room_End))},
        {"load past the carry limit", with(player_at() + 1, "7")},
        {"seven carried and a load to match", shifted(join_values(seven))},
        {"load one more than carried", with(player_at() + 1, std::to_string(carried + 1))},
        {"load one less than carried", with(player_at() + 1, std::to_string(carried - 1))},
        {"an item carried without load", with(item_at(lying), std::to_string(Carried))},
        {"a name this game never gives", with(item_at(7) + 2, "2")},
        // A hidden item out while its holder still hides it: a row for each holder.
        {"the sling out of the shut cupboard", with_all({{item_at(g1::Cupboard), g1::Loft}, {item_at(g1::Sling), g1::Loft}})},
        {"the tinderbox out of the nest still in the tree", with(item_at(g1::Nest), std::to_string(g1::Branches))},
        {"the sickle out before the ritual", with(item_at(g1::Sickle), std::to_string(g1::Ravine))},
        {"the page out of the whole safe", with(item_at(g1::Page), std::to_string(g1::Roof))},
        {"the page out of the whole safe, the tinderbox spent",
         with_all({{item_at(g1::Page), g1::Roof}, {item_at(g1::Tinderbox), Room_End}, {player_at() + 1, carried - 1}})},
        {"the page out of the broken safe, the tinderbox unspent",
         with_all({{item_at(g1::Page), g1::Roof}, {item_at(g1::Safe) + 1, 1}})},
        // A fixture never leaves the room it was built in, but to leave the world.
        {"the tomb moved onto the roof", with(item_at(g1::Tomb), std::to_string(g1::Roof))},
        {"not shifted", good},
        {"a line end after the shifted text", shifted(good) + "\n"},
        {"shifted twice", shifted(shifted(good))},
        {"the other game's new game", shifted(game2_new_save)},
        {"far bigger than any save", shifted(good) + std::string(save_file::Largest, '7')},
    };
    // A file offered as the save (the web page's Load save from file) is
    // judged by the same checks as resume, and judging it changes nothing.
    for (const auto& c : cases) {
        // Each case starts from an early game again, unlike the one in the file, so a value taken
        // over before the refusal would show in the dump.
        play_route_steps(12);
        const std::string before = world_dump();
        ASSERT_NE(before, good_dump);
        // save_fits() gets the bytes directly, before they are written as save.sk1, so its answer
        // cannot come from the file.
        EXPECT_FALSE(save_fits(c.bytes)) << c.what;
        EXPECT_EQ(world_dump(), before) << c.what;
        write_bytes("save.sk1", c.bytes);
        EXPECT_EQ(run("resume"), Not_A_Save) << c.what;
        EXPECT_EQ(world_dump(), before) << c.what;
    }

    // The same file undamaged does resume, and fits without being resumed.
    play_route_steps(12);
    const std::string before = world_dump();
    // The counterpart to the refusals: without it, checks that turned down every file would pass
    // the table above.
    EXPECT_TRUE(save_fits(shifted(good)));
    EXPECT_EQ(world_dump(), before);
    write_bytes("save.sk1", shifted(good));
    EXPECT_EQ(run("resume"), Resumed);
    EXPECT_EQ(world_dump(), good_dump);
}

TEST(ResumeFile, ValuesAtTheEdgeOfTheirRangeAreAccepted)
{
    ScratchDir dir;
    play_route_steps(bracelet_worn());
    const std::vector<std::string> values = split_values(save_text());
    // The field is a function so that it is read after the resume; a value copied into the table
    // would be the one from before it.
    struct Case {
        std::string what;
        size_t at;
        uint32_t value;
        std::function<uint32_t()> field;
    };
    // Both ends of the ranges: room 0 and Room_End for a place, the last state, a flag at 1 or at
    // 0. The saved exits are those of the Graves, so exits_at() + 9 is that room's exit 9. The
    // refused values in the table of damaged files lie one step further out.
    const Case cases[] = {
        {"loc nowhere", item_at(12), Room_End, [] { return item[12].loc; }},
        {"loc room 0", item_at(12), 0, [] { return item[12].loc; }},
        {"last state", item_at(31) + 1, 2, [] { return item[31].Desc.second; }},
        {"on", item_at(31) + 3, 1, [] { return item[31].on; }},
        {"part in", item_at(31) + 5, 1, [] { return uint32_t(item[31].Part.first.rbegin()->second); }},
        {"exit nowhere", exits_at() + 1, Room_End, [] { return room[room_named("Graves")].exit[1]; }},
        {"exit to room 0", exits_at() + 9, 0, [] { return room[room_named("Graves")].exit[9]; }},
        {"area locked", areas_at() + Start, 0, [] { return uint32_t(area[Start].unlocked); }},
        {"last room", player_at(), Room_End - 1, [] { return player.loc; }},
    };
    for (const auto& c : cases) {
        std::vector<std::string> v = values;
        v.at(c.at) = std::to_string(c.value);
        write_bytes("save.sk1", shifted(join_values(v)));
        // The new game clears away the previous case, so the field must get its value from this
        // file.
        new_world();
        EXPECT_EQ(run("resume"), Resumed) << c.what;
        EXPECT_EQ(c.field(), c.value) << c.what;
    }

    // Six carried items, the carry limit, and a load to match; none of them
    // still hidden, which no game could reach.
    auto hidden = [](uint32_t i) {
        return std::any_of(item.begin(), item.end(), [&](const Item& h) { return h.Hid.first == &item[i]; });
    };
    std::vector<std::string> v = values;
    // player.load still equals the load in values here, since the last case above changed the
    // player's room and nothing else.
    for (uint32_t i = 0, carried = player.load; carried < 6; ++i)
        if (v[item_at(i)] != "61" && !hidden(i)) {
            v[item_at(i)] = "61";
            ++carried;
        }
    v[player_at() + 1] = "6";
    write_bytes("save.sk1", shifted(join_values(v)));
    new_world();
    EXPECT_EQ(run("resume"), Resumed);
    EXPECT_EQ(player.load, 6u);

    // The values apart by any whitespace, and a line end after the last, read the same.
    std::string spaced;
    // The six gaps are used in turn, value n being followed by gap n % 6, and the last value by a
    // line end.
    const char* gaps[] = {"\t", "\r\n", "  ", "\v", "\f", "\n"};
    for (size_t n = 0; n < values.size(); ++n)
        spaced += values[n] + (n + 1 < values.size() ? gaps[n % std::size(gaps)] : "\n");
    // The shift comes after the gaps are in, since its amounts depend on the length and positions
    // of the whole text.
    write_bytes("save.sk1", shifted(spaced));
    new_world();
    EXPECT_EQ(run("resume"), Resumed);
    // Saving the resumed game again gives the usual spacing, so equal text means that every value
    // was read the same.
    EXPECT_EQ(save_text(), join_values(values));

    // Leading zeros, up to a dozen (a value of more than ten digits), read the same.
    std::vector<std::string> zeroed = values;
    // Value n gets n % 13 zeros, so the number runs from 0 to 12 and starts over. Value 12 gets
    // twelve, which makes at least 13 digits: a limit on digits would refuse it, a limit on the
    // value does not.
    for (size_t n = 0; n < zeroed.size(); ++n)
        zeroed[n] = std::string(n % 13, '0') + zeroed[n];
    write_bytes("save.sk1", shifted(join_values(zeroed)));
    new_world();
    EXPECT_EQ(run("resume"), Resumed);
    EXPECT_EQ(save_text(), join_values(values));
}

// A file size limit and a read-only folder are the POSIX ways to make a write fail.
#ifndef _WIN32
TEST(SaveFailure, AFailedWriteKeepsTheEarlierSaveByteForByte)
{
    ScratchDir dir;
    play_route_steps(steps_through("put oil in lantern")); // in the cottage
    ASSERT_EQ(run("save"), Saved);
    const std::string earlier = file_bytes("save.sk1");
    // Moves on so that the second save would differ from the first; otherwise a changed file could
    // not be told from a kept one.
    run("e");
    run("s");

    // A disk that fills up after a few bytes: the write itself fails.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tiny = old;
    // Just the soft limit is lowered to 16 bytes. The hard limit stays, so the old value can be
    // put back without special rights.
    tiny.rlim_cur = 16;
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write return an error instead, as on a full disk.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const std::string reply = run("save");
    // Limit and signal are put back before the first check, since the limit holds for every file
    // the process writes, a test report included.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(reply, Write_Error);
    EXPECT_EQ(file_bytes("save.sk1"), earlier);
    EXPECT_EQ(entries(), Names{"save.sk1"}) << "the unfinished file is gone";
    // Plays another game so that the resume has something to change; the player is then back in
    // the cottage because of the file.
    play_route_steps(3);
    EXPECT_EQ(run("resume"), Resumed);
    EXPECT_EQ(player.loc, room_named("Cottage"));
    EXPECT_TRUE(item[14].Part.first.begin()->second) << "the oil is back in the lantern";
}
#endif

TEST(SaveFailure, ASaveNameTakenByAFolderIsAWriteError)
{
    ScratchDir dir;
    fs::create_directory("save.sk1");
    // A file inside shows whether the folder was kept as it was, and not removed and made again.
    write_bytes("save.sk1/keep", "mine");
    play_route_steps(20);
    const std::string before = world_dump();
    EXPECT_EQ(run("save"), Write_Error);
    EXPECT_TRUE(fs::is_directory("save.sk1"));
    EXPECT_EQ(file_bytes("save.sk1/keep"), "mine");
    EXPECT_EQ(entries(), Names{"save.sk1"});
    EXPECT_EQ(entries("save.sk1"), Names{"keep"});

    // The name exists, so the reply is that it is no saved game and not that the file is missing.
    EXPECT_EQ(run("resume"), Not_A_Save);
    EXPECT_EQ(world_dump(), before);
}

#ifndef _WIN32
// Saves as a player without root's rights: root writes into any folder, so
// under root (as in CI) the save is made by a child process that has become
// the nobody account. The child starts in the current folder, so it needs no
// right to the folders above it.
std::string save_unprivileged()
{
    // An ordinary user already lacks the right to write there, so no child is needed.
    if (geteuid() != 0)
        return run("save");
    int reply_pipe[2];
    if (pipe(reply_pipe) != 0)
        return "no pipe";
    // The child starts with a copy of the whole game, so it saves exactly what the parent is
    // playing.
    const pid_t child = fork();
    if (child == 0) {
        close(reply_pipe[0]);
        const passwd* nobody = getpwnam("nobody");
        // 65534 stands in where the system has no account called nobody.
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        // The groups go first, while the process is still root: after setuid() it may no longer
        // change them. A child that still has root's rights stops here, since its save would prove
        // nothing.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || geteuid() == 0)
            _exit(2);
        const std::string reply = run("save");
        const bool sent = write(reply_pipe[1], reply.data(), reply.size()) == ssize_t(reply.size());
        // _exit() leaves at once, without running the parent's exit handlers or writing out its
        // buffered output a second time.
        _exit(sent ? 0 : 3);
    }
    // The parent's copy of the writing end must be closed, or the read loop would wait for ever
    // for the end of the data.
    close(reply_pipe[1]);
    std::string reply;
    char buffer[256];
    // The reply may arrive in pieces; the loop ends at 0, when the child has closed its end, or on
    // an error.
    for (ssize_t n; (n = read(reply_pipe[0], buffer, sizeof buffer)) > 0;)
        reply.append(buffer, static_cast<size_t>(n));
    close(reply_pipe[0]);
    int status = -1;
    // Waits after the pipe is drained, so the child cannot be stuck writing, and leaves no
    // finished process behind.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not save as nobody: " << status;
    return reply;
}

TEST(SaveFailure, AFolderWithoutWritePermissionKeepsTheEarlierSave)
{
    ScratchDir dir;
    play_route_steps(20);
    ASSERT_EQ(run("save"), Saved);
    const std::string earlier = file_bytes("save.sk1");
    run("e");
    // Creating, renaming and removing entries needs write permission on the folder, not on the
    // file, so the save itself stays writable here.
    fs::permissions(".", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string reply = save_unprivileged();
    // Given back before the checks, so that the scratch folder can be cleaned up whatever they
    // find.
    fs::permissions(".", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(reply, Write_Error);
    EXPECT_EQ(file_bytes("save.sk1"), earlier);
    EXPECT_EQ(entries(), Names{"save.sk1"});
}
#else
std::string save_unprivileged()
{
    return run("save");
}
#endif

TEST(SavePermissions, AWriteProtectedSaveIsRefusedAndLeftAsItIs)
{
    ScratchDir dir;
    // The folder is the player's to write in; only the file is protected.
    fs::permissions(".", fs::perms::all);
    play_route_steps(20);
    ASSERT_EQ(run("save"), Saved);
    const std::string earlier = file_bytes("save.sk1");
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions("save.sk1", read_only);
    run("e");
    // As the player and, under root, as root too, who may write any file.
    EXPECT_EQ(save_unprivileged(), Write_Error);
    EXPECT_EQ(run("save"), Write_Error);
    EXPECT_EQ(file_bytes("save.sk1"), earlier);
    EXPECT_EQ(fs::status("save.sk1").permissions(), read_only);
    EXPECT_EQ(entries(), Names{"save.sk1"});
    // Made writable again for the clean-up, since Windows does not delete a read-only file.
    fs::permissions("save.sk1", fs::perms::owner_write, fs::perm_options::add);
}

#ifndef _WIN32
TEST(SavePermissions, ASaveKeepsTheModeOfTheOneItReplacesAndANewOneFollowsTheUmask)
{
    ScratchDir dir;
    play_route_steps(20);
    // The game does not move between the saves below, so one expected text serves them all.
    const std::string bytes = shifted(save_text());
    struct Case {
        std::string what;
        fs::perms mode;
    };
    const Case kept[] = {
        {"private", fs::perms(0600)},
        {"read by the group", fs::perms(0640)},
        {"written by the group", fs::perms(0664)},
        {"read by everyone but the group", fs::perms(0604)},
    };
    for (const auto& c : kept) {
        // The old content need not be a valid save in order to be replaced, and it differs from
        // the new one, so the later comparison shows that the file was really rewritten.
        write_bytes("save.sk1", "an older save");
        // The mode is set outright, so it does not depend on the umask the tests run under.
        fs::permissions("save.sk1", c.mode);
        ASSERT_EQ(run("save"), Saved) << c.what;
        EXPECT_EQ(fs::status("save.sk1").permissions(), c.mode) << c.what;
        EXPECT_EQ(file_bytes("save.sk1"), bytes) << c.what;
    }
    // With no earlier file there is no mode to keep, and the umask decides: 022 gives 0644, 077
    // gives 0600 and 002 gives 0664.
    for (mode_t mask : {022, 077, 002}) {
        fs::remove("save.sk1");
        const mode_t previous = umask(mask);
        const std::string reply = run("save");
        // The mask belongs to the whole process, so it is put back before an assertion can leave
        // the test.
        umask(previous);
        ASSERT_EQ(reply, Saved) << "umask " << mask;
        EXPECT_EQ(fs::status("save.sk1").permissions(), fs::perms(0666 & ~mask)) << "umask " << mask;
    }
    EXPECT_EQ(entries(), Names{"save.sk1"});
}

TEST(SaveLinks, LinksPlantedInTheFolderLeaveWhatTheyPointAtAlone)
{
    struct Case {
        std::string what, link, target;
        Names left;
    };
    const Case cases[] = {
        {"a link at the old temporary name", "save.sk1.tmp", "letter", {"letter", "save.sk1", "save.sk1.tmp"}},
        {"a link at the save's name", "save.sk1", "letter", {"letter", "save.sk1"}},
        {"a link at the save's name to a file elsewhere", "save.sk1", "../letter", {"save.sk1"}},
        {"a dangling link at the save's name", "save.sk1", "gone", {"letter", "save.sk1"}},
    };
    for (const auto& c : cases) {
        ScratchDir outer;
        // The game runs one level down, so that "../letter" points out of its folder and still
        // into the scratch folder.
        fs::create_directory("folder");
        write_bytes("letter", "the player's own file");
        fs::current_path("folder");
        write_bytes("letter", "the player's own file");
        // A mode unlike a new file's usual one, so a save that set permissions through the link
        // would be noticed.
        fs::permissions("letter", fs::perms(0600));
        // A relative target is resolved from the folder the link lies in, so "letter" is the one
        // beside it and "../letter" the one above.
        fs::create_symlink(c.target, c.link);
        play_route_steps(20);

        ASSERT_EQ(run("save"), Saved) << c.what;
        EXPECT_EQ(file_bytes("letter"), "the player's own file") << c.what;
        EXPECT_EQ(file_bytes("../letter"), "the player's own file") << c.what;
        EXPECT_EQ(fs::status("letter").permissions(), fs::perms(0600)) << c.what;
        // symlink_status() looks at the name itself. status() would follow a link and report the
        // letter as a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("save.sk1"))) << c.what << ": the link is replaced";
        EXPECT_EQ(file_bytes("save.sk1"), shifted(save_text())) << c.what;
        Names left = c.left;
        // In the last two rows the letter beside the save is no link's target. It is removed
        // before the listing, and the expected names are cut down to the save, whatever the row
        // lists.
        if (c.link == "save.sk1" && c.target != "letter")
            fs::remove("letter"), left = Names{"save.sk1"};
        EXPECT_EQ(entries(), left) << c.what;
        // Steps out of the inner folder before the scratch folder goes out of scope at the end of
        // the round.
        fs::current_path("..");
    }
}

TEST(ResumeFile, NamesThatAreNoFileAreAnsweredAtOnce)
{
    struct Case {
        std::string what;
        std::function<void()> make;
        bool save_replaces; // a link gives way to the save; anything else is kept
    };
    const Case cases[] = {
        {"a FIFO", [] { ASSERT_EQ(mkfifo("save.sk1", 0600), 0); }, false},
        {"a folder", [] { fs::create_directory("save.sk1"); }, false},
        {"a link to a FIFO",
         [] {
             // The FIFO is made one level up, so the listing of the game's folder still shows the
             // one name.
             ASSERT_EQ(mkfifo("../pipe", 0600), 0);
             fs::create_symlink("../pipe", "save.sk1");
         },
         true},
        {"a link to a device", [] { fs::create_symlink("/dev/zero", "save.sk1"); }, true},
    };
    for (const auto& c : cases) {
        ScratchDir outer;
        fs::create_directory("folder");
        fs::current_path("folder");
        c.make();
        // The kind is noted before any command, to show later that a FIFO or folder was left
        // standing.
        const fs::file_type was = fs::symlink_status("save.sk1").type();
        play_route_steps(20);
        const std::string before = world_dump();

        // Opening a FIFO for reading waits until someone writes to it, and /dev/zero has no end,
        // so a careless resume would hang on either.
        alarm(10); // a resume that waits on the name ends the test program here
        EXPECT_EQ(run("resume"), Not_A_Save) << c.what;
        alarm(0);
        EXPECT_EQ(world_dump(), before) << c.what;

        // The link is replaced by a regular file and what it points at is left alone, while a FIFO
        // or folder under the save's own name makes the save fail.
        EXPECT_EQ(run("save"), c.save_replaces ? Saved : Write_Error) << c.what;
        EXPECT_EQ(fs::symlink_status("save.sk1").type(), c.save_replaces ? fs::file_type::regular : was)
            << c.what;
        EXPECT_EQ(entries(), Names{"save.sk1"}) << c.what;
        fs::current_path("..");
    }
}

TEST(SaveFile, TwoGamesSavingInOneFolderBothSucceedAndEveryReadIsAWholeSave)
{
    ScratchDir dir;
    play_route_steps(30);
    // Two different points of the route give two known texts, the only ones a read may produce.
    const std::string first = save_text();
    play_route_steps(97);
    const std::string second = save_text();
    // A save is in place before the writers start, so a missing file at any read is an error and
    // not a matter of timing.
    ASSERT_EQ(run("save"), Saved);

    // Each writer is a game of its own, in a process of its own.
    auto writer = [](size_t steps) {
        const pid_t pid = fork();
        if (pid == 0) {
            play_route_steps(steps);
            int failed = 0;
            for (int n = 0; n < 200; ++n)
                failed += run("save") != Saved;
            // The child reports through its exit code and leaves here, so it does not go on to run
            // the rest of the tests.
            _exit(failed == 0 ? 0 : 1);
        }
        return pid;
    };
    std::vector<pid_t> writers = {writer(30), writer(97)};
    int reads = 0, wrong = 0;
    std::string example;
    std::vector<int> statuses;
    while (!writers.empty()) {
        // A refused resume leaves the old game standing, whose text would still match, so the
        // reply has to be checked along with the text.
        const std::string reply = run("resume");
        const std::string text = save_text();
        ++reads;
        if (reply != Resumed || (text != first && text != second)) {
            ++wrong;
            example = reply;
        }
        // WNOHANG makes waitpid() return 0 for a writer that is still running, which stays in the
        // list. Reading therefore goes on for as long as either of them saves.
        std::erase_if(writers, [&](pid_t pid) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) != pid)
                return false;
            statuses.push_back(status);
            return true;
        });
    }
    EXPECT_EQ(wrong, 0) << "of " << reads << " reads, for instance: " << example;
    for (int status : statuses)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's save failed";
    // After 400 saves from two processes nothing may remain beside the save, which would show a
    // temporary file that one of them left.
    EXPECT_EQ(entries(), Names{"save.sk1"});
}
#endif

TEST(ResumeFile, TheMissingSaveReplyNamesTheFolderChosenForSaves)
{
    ScratchDir dir;
    fs::create_directory("saves");
    // A global setting, relative to the current folder. The save goes there and the missing-file
    // reply names it.
    save_folder = "saves";
    play_route_steps(20);
    const std::string missing = run("resume");
    const std::string saved = run("save");
    // Starts over so that the resume has to read the file from the chosen folder.
    new_world();
    const std::string resumed = run("resume");
    // Cleared before the checks, so that the tests that follow use the current folder again.
    save_folder.clear();
    EXPECT_EQ(missing, "Read Error: save.sk1 must be in saves.");
    EXPECT_EQ(saved, Saved);
    EXPECT_EQ(entries("saves"), Names{"save.sk1"});
    EXPECT_EQ(resumed, Resumed);
    EXPECT_EQ(run("resume"), No_File) << "the current folder again";
}

TEST(NewGame, DuringPlayStartsAgainFromTheOpening)
{
    ScratchDir dir;
    new_world();
    // The dump of a first new game is what "new" in the middle of play must come back to in full.
    const std::string fresh = world_dump();
    play_route_steps(bracelet_worn()); // several areas unlocked, items carried
    ASSERT_GT(player.load, 0u);
    // The start is unlocked from the beginning, so more than 1 means that the play has opened
    // something for "new" to lock again.
    ASSERT_GT(std::count_if(area.begin(), area.end(), [](auto& a) { return a.unlocked; }), 1);
    ASSERT_EQ(run("save"), Saved);
    const std::string file = file_bytes("save.sk1");

    EXPECT_EQ(run("new"), Opening);
    EXPECT_EQ(world_dump(), fresh);
    // Every area is looked at, so one left unlocked from the earlier play is reported by its name.
    for (uint32_t a = 0; a < Area_End; ++a)
        EXPECT_EQ(area[a].unlocked, a == Start) << area[a].Word;
    EXPECT_EQ(player.load, 0u);
    // Load and places are stored separately, so both are checked: a load of 0 alone would not show
    // an item still marked as carried.
    EXPECT_EQ(std::count_if(item.begin(), item.end(), [](auto& i) { return i.loc == Carried; }), 0);
    EXPECT_EQ(player.loc, room_named("Shed"));
    EXPECT_EQ(file_bytes("save.sk1"), file) << "a new game leaves the save alone";
}
