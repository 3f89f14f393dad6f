// Random play, compiled once per game: from a point along the winning route
// that each seed picks, thousands of commands that walk the exits, travel,
// take and drop what is there, use the items present alone and in pairs, save,
// resume, ask for the score and start again. After every command the world's
// rules hold and the screen composes; a resume gives back exactly the game
// that was saved, "new" exactly a fresh game, and a death or a win is followed
// by a restart of the program that resumes the last save. The same seed always
// plays the same game, and a game typed through the real input loop ends
// where the same commands handed straight to the engine end, taking no key
// after its ending but the one that closes the ending screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Defs.h"
#include "Frontend.h"
#include "Invariants.h"
#include "Save.h"
#include "SaveFile.h"
#include "TestSupport.h"
#include "World.h"

namespace {

constexpr int Commands_Per_Seed = 2000;

// splitmix64: the same numbers from every compiler and standard library,
// unlike the distributions of <random>.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}
    uint32_t below(size_t n)
    {
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) % n);
    }
    template <class T>
    const T& pick(const std::vector<T>& from)
    {
        return from[below(from.size())];
    }

private:
    uint64_t state_;
};

const std::string& a_word(Dice& dice, const Item& i)
{
    return dice.pick(i.Word.first);
}

// The next command a wandering player might give in the current game.
std::string choose(Dice& dice)
{
    std::vector<const Item*> here_items, carried, present, all;
    for (const Item& i : item) {
        all.push_back(&i);
        if (i.loc == player.loc)
            here_items.push_back(&i);
        if (i.loc == Carried)
            carried.push_back(&i);
        if (i.present())
            present.push_back(&i);
    }
    std::vector<std::string> exits;
    for (uint32_t d = 0; d < Exit_End; ++d)
        if (here().exit[d] != Room_End)
            exits.push_back(act[Go].Word[d]);

    const uint32_t roll = dice.below(100);
    if (roll < 30 && !exits.empty())
        return dice.pick(exits);
    if (roll < 34)
        return dice.pick(act[Go].Word);
    if (roll < 38)
        return dice.pick(act[Fast].Word);
    if (roll < 52 && !here_items.empty())
        return dice.pick(std::vector<std::string>{"get ", "take ", "pick up ", "grab "}) +
               a_word(dice, *dice.pick(here_items));
    if (roll < 55)
        return dice.pick(std::vector<std::string>{"get", "pick up"});
    if (roll < 62 && !carried.empty())
        return dice.pick(std::vector<std::string>{"drop ", "put down ", "leave "}) +
               a_word(dice, *dice.pick(carried));
    if (roll < 64)
        return "drop";
    if (roll < 77 && !present.empty())
        return dice.pick(std::vector<std::string>{"use ", "", "take off ", "get into "}) +
               a_word(dice, *dice.pick(present));
    if (roll < 90 && present.size() > 1) {
        const std::string a = a_word(dice, *dice.pick(present));
        const std::string b = a_word(dice, *dice.pick(present));
        return dice.pick(std::vector<std::string>{"use " + a + " " + b, a + " " + b, "put " + a + " into " + b});
    }
    if (roll < 92)
        return "save";
    if (roll < 94)
        return "resume";
    if (roll < 95 && dice.below(5) == 0)
        return "new";
    if (roll < 96)
        return "score";
    if (roll < 97)
        return dice.pick(std::vector<std::string>{"help", "pray", "kneel"});
    // Words of items that may be anywhere, among words that mean nothing.
    return "the " + a_word(dice, *dice.pick(all)) + " with " + a_word(dice, *dice.pick(all)) + " zzk";
}

std::string recent(const std::vector<std::string>& commands)
{
    std::string text;
    for (size_t n = commands.size() > 12 ? commands.size() - 12 : 0; n < commands.size(); ++n)
        text += "\n  " + commands[n];
    return text;
}

// One seed's game and everything it must keep.
class Wanderer {
public:
    explicit Wanderer(uint64_t seed) : dice_(seed)
    {
        attach_test_console(console_);
        build_keypad();
        build_world();
        fresh_ = play_state();
        std::remove(player.Title.save_file.c_str());
    }

    // Gives the command and checks what followed; answers false at the first fault.
    bool give(const std::string& command)
    {
        commands_.push_back(command);
        const Outcome outcome = ::command(command); // its reply stays for the screen
        const std::string& reply = outcome.reply;
        transcript_ += reply + "\n";
        std::string fault = first_fault(console_, outcome.next);
        if (fault.empty())
            fault = command_fault(command, reply);
        if (!fault.empty()) {
            ADD_FAILURE() << fault << "\nreply: " << reply << "\nlast commands:" << recent(commands_);
            return false;
        }
        if (player.over != Over::Playing)
            return restart();
        return true;
    }

    bool wander(int commands)
    {
        const size_t prefix = dice_.below(route_commands().size());
        for (size_t n = 0; n < prefix; ++n)
            if (!give(route_commands()[n]))
                return false;
        for (int n = 0; n < commands; ++n)
            if (!give(choose(dice_)))
                return false;
        return true;
    }

    const std::string& transcript() const { return transcript_; }
    int endings() const { return endings_; }

private:
    std::string command_fault(const std::string& command, const std::string& reply)
    {
        if (command == "save") {
            if (reply != "Your game has been saved.")
                return "save answered \"" + reply + "\"";
            saved_ = play_state();
        } else if (command == "resume") {
            if (saved_.empty())
                return reply != save_file::missing_reply(player.Title.save_file, save_folder)
                           ? "resume without a save answered \"" + reply + "\""
                           : "";
            if (reply != "Your game has been resumed.")
                return "resume answered \"" + reply + "\"";
            if (play_state() != saved_)
                return "the resumed game differs from the one saved";
        } else if (command == "new" && play_state() != fresh_) {
            return "the new game differs from a fresh one";
        }
        return "";
    }

    // What a player does after an ending: runs the program again and resumes.
    bool restart()
    {
        ++endings_;
        commands_.push_back("(program started again)");
        build_world();
        if (play_state() != fresh_) {
            ADD_FAILURE() << "the world built after an ending differs from a fresh one";
            return false;
        }
        return saved_.empty() || give("resume");
    }

    Dice dice_;
    con::MemoryConsole console_;
    std::string fresh_, saved_;
    std::vector<std::string> commands_;
    std::string transcript_;
    int endings_ = 0;
};

std::string seed_name(const ::testing::TestParamInfo<uint64_t>& info)
{
    return "Seed" + std::to_string(info.param);
}

class Soak : public ::testing::TestWithParam<uint64_t> {
protected:
    ScratchDir scratch;
};

TEST_P(Soak, EveryRuleHoldsAfterEveryCommand)
{
    Wanderer w(GetParam());
    EXPECT_TRUE(w.wander(Commands_Per_Seed));
    RecordProperty("endings", w.endings());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Range<uint64_t>(1, 17), seed_name);

TEST(SoakSeed, PlaysTheSameGameEveryTime)
{
    std::string first, second;
    {
        ScratchDir scratch;
        Wanderer w(2024);
        ASSERT_TRUE(w.wander(400));
        first = w.transcript();
    }
    {
        ScratchDir scratch;
        Wanderer w(2024);
        ASSERT_TRUE(w.wander(400));
        second = w.transcript();
    }
    EXPECT_EQ(first, second);
}

// The commands a seed's wanderer gives until its first ending (or the limit),
// and the game they leave.
struct Played {
    std::vector<std::string> commands;
    std::string state;
    Over over = Over::Playing;
};

Played play_straight(uint64_t seed, int limit)
{
    Played p;
    Dice dice(seed);
    con::MemoryConsole console;
    attach_test_console(console);
    build_world();
    std::remove(player.Title.save_file.c_str());
    // Seed 1 types the whole winning route; other odd seeds a part of it.
    const size_t prefix = seed == 1 ? route_commands().size() : seed % 2 ? dice.below(route_commands().size()) : 0;
    for (int n = 0; n < limit && player.over == Over::Playing; ++n) {
        const std::string command = static_cast<size_t>(n) < prefix ? route_commands()[n] : choose(dice);
        p.commands.push_back(command);
        run(command);
    }
    p.state = play_state();
    p.over = player.over;
    return p;
}

class TypedGame : public ::testing::TestWithParam<uint64_t> {
protected:
    ScratchDir scratch;
};

TEST_P(TypedGame, EndsWhereTheEngineEndsAndTakesNoKeyAfterTheEnding)
{
    const Played straight = play_straight(GetParam(), 600);

    con::MemoryConsole console;
    attach_test_console(console);
    build_keypad();
    build_world();
    std::remove(player.Title.save_file.c_str());
    Dice dice(GetParam() + 1000);
    for (const std::string& command : straight.commands) {
        const auto& moves = act[Go].Word;
        const size_t direction = std::find(moves.begin(), moves.end(), command) - moves.begin();
        if (direction < Exit_End && dice.below(2))
            console.key(static_cast<uint8_t>(keypad[direction])); // the keypad digit
        else
            console.command(command);
        if (command == "help")
            console.key(' '); // closes the help screen
    }
    const size_t after_ending = 3;
    if (straight.over != Over::Playing)
        console.key('x').command("n");
    EXPECT_EQ(play(console), 0);
    RecordProperty("over", static_cast<int>(player.over));

    EXPECT_EQ(play_state(), straight.state);
    EXPECT_EQ(player.over, straight.over);
    EXPECT_EQ(console.waiting(), straight.over != Over::Playing ? after_ending - 1 : 0u)
        << "keys taken after the ending";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TypedGame, ::testing::Range<uint64_t>(1, 9), seed_name);

} // namespace
