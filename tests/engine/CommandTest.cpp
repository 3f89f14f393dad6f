// The engine's one entry as a front end sees it: for each kind of command,
// what the outcome asks the front end to show next and what a new, save or
// resume did, with the reply the outcome carries equal to the one left for
// the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "CaseName.h"
#include "Engine.h"
#include "Game1Ids.h"
#include "SaveWorld.h"
#include "TestSupport.h"

using namespace g1;

namespace {

// One command line with the state it starts from and the three answers its outcome must carry. The
// rows are checked through command(), not through the parser's functions.
struct Case {
    const char* what;
    std::function<void()> before; // sets up the game and the folder; may be empty
    const char* line;
    Next next;
    Stored stored;
    Over over;
};

// Writes the bytes as they are, without the shift a real save has. The stream is a temporary, so
// the file is closed before the command under test opens it.
void write_save(const std::string& bytes)
{
    std::ofstream(player.Title.save_file, std::ios::binary) << bytes;
}

// The setups are lambdas so that player and item are read when a case runs, after new_world(), and
// not while this table is being built.
const Case cases[] = {
    {"a move", nullptr, "n", Next::Main_Screen, Stored::Nothing, Over::Playing},
    {"a command no act knows", nullptr, "xyzzy", Next::Main_Screen, Stored::Nothing, Over::Playing},
    {"score", nullptr, "score", Next::Main_Screen, Stored::Nothing, Over::Playing},
    {"help", nullptr, "help", Next::Help, Stored::Nothing, Over::Playing},
    {"help followed by other words", nullptr, "help me", Next::Help, Stored::Nothing, Over::Playing},
    {"new", nullptr, "new", Next::Main_Screen, Stored::New_Game, Over::Playing},
    {"save", nullptr, "save", Next::Main_Screen, Stored::Saved, Over::Playing},
    {"save where the name is a folder", [] { std::filesystem::create_directory(player.Title.save_file); }, "save",
     Next::Main_Screen, Stored::Not_Saved, Over::Playing},
    {"resume without a save", nullptr, "resume", Next::Main_Screen, Stored::No_Save, Over::Playing},
    {"resume from a damaged file", [] { write_save("not a save"); }, "resume", Next::Main_Screen, Stored::Not_A_Save,
     Over::Playing},
    {"resume from a good file", [] { run("save"); }, "resume", Next::Main_Screen, Stored::Resumed, Over::Playing},
    {"a deadly command",
     [] {
         // With the crowbar in the Grove the first take succeeds, so it is the sprig, guarded by
         // the slug, that ends the game.
         player.loc = Grove;
         item[Crowbar].loc = Grove;
     },
     "get crowbar sprig", Next::Ending, Stored::Nothing, Over::Died},
    {"the winning score",
     [] {
         // The global Item must be written ::Item here, because g1::Item is visible too and the
         // bare name would be ambiguous. Putting each special gold item in the start's node room
         // makes the next score a win.
         for (::Item& i : item)
             if (i.Special && i.type() == Gold)
                 i.loc = area[Start].Node;
     },
     "score", Next::Ending, Stored::Nothing, Over::Won},
};

void PrintTo(const Case& c, std::ostream* os) { print_case(c, os); }

class Commands : public ::testing::TestWithParam<Case> {
protected:
    // The fixture is built anew for each case, so a save or folder made by one case is not there
    // for the next.
    ScratchDir scratch;
};

TEST_P(Commands, AnswerWhatToShowNext)
{
    const Case& c = GetParam();
    // The world is reset first, since a setup edits player and item in place and a later reset
    // would undo it.
    new_world();
    if (c.before)
        c.before();
    const Outcome outcome = command(c.line);
    EXPECT_EQ(outcome.next, c.next);
    EXPECT_EQ(outcome.stored, c.stored);
    EXPECT_EQ(outcome.over, c.over);
    EXPECT_EQ(player.over, c.over);
    EXPECT_EQ(outcome.reply, player.line) << "the screen shows the outcome's reply";
    EXPECT_FALSE(outcome.reply.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Commands, ::testing::ValuesIn(cases), CaseName());

TEST(Command, HelpAnswersTheReplyShownAfterItsScreen)
{
    new_world();
    EXPECT_EQ(command("help").reply, "Continue your quest.");
}

TEST(Command, ALineWithoutAWordRunsNothing)
{
    new_world();
    // One step from the opening makes the world differ from a new one, so a blank line that
    // restarted the game would show in the dump.
    run("n");
    const std::string before = world_dump();
    for (const char* line : {"", " ", "   "}) {
        const Outcome outcome = command(line);
        EXPECT_EQ(outcome.next, Next::Nothing) << '"' << line << '"';
        EXPECT_EQ(outcome.reply, "");
        EXPECT_EQ(world_dump(), before);
    }
}

} // namespace
