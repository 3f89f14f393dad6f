// Skarnwick 2's map as built: the form of every room description, the
// directions it mentions against the room's exits, the exits that must come in
// pairs, and the state of a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

enum : uint32_t { East = 2 };

const std::vector<std::string> place_phrases = {"in",     "at",    "on",      "by",          "near",      "inside",
                                                "within", "amongst", "where", "standing at", "high above"};

// The two descriptions quoted word for word; they need not name every exit.
const std::set<std::string> quoted_rooms = {"Crawl", "Mosaic"};

const std::map<std::string, uint32_t> direction_words = {
    {"north", 0},      {"south", 1},      {"east", 2},       {"west", 3},       {"north-east", 4},
    {"north-west", 5}, {"south-east", 6}, {"south-west", 7}, {"up", 8},         {"down", 9},
    {"northern", 0},   {"southern", 1},   {"eastern", 2},    {"western", 3},    {"north-eastern", 4},
    {"north-western", 5}, {"south-eastern", 6}, {"south-western", 7},
};

// Words are runs of letters and hyphens, so "north-east" is one word and never
// also counts as "north".
std::set<uint32_t> directions_mentioned(const std::string& text)
{
    std::set<uint32_t> found;
    std::string word;
    auto flush = [&] {
        while (!word.empty() && word.back() == '-')
            word.pop_back();
        if (auto d = direction_words.find(word); d != direction_words.end())
            found.insert(d->second);
        word.clear();
    };
    for (char c : text) {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '-')
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else
            flush();
    }
    flush();
    return found;
}

size_t sentences(const std::string& text)
{
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') && (i + 1 == text.size() || text[i + 1] == ' '))
            ++n;
    return n;
}

uint32_t reverse(uint32_t d)
{
    // n s e w ne nw se sw u d: the opposite of each is its pair partner, except
    // that north-east faces south-west and north-west faces south-east.
    static const uint32_t opposite[Exit_End] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8};
    return opposite[d];
}

// Every exit of the map whose target room has no way straight back.
std::vector<std::string> one_way_exits()
{
    std::vector<std::string> found;
    for (uint32_t r = 0; r < Room_End; ++r)
        for (uint32_t d = 0; d < Exit_End; ++d) {
            const uint32_t t = room[r].exit[d];
            if (t != Room_End && room[t].exit[reverse(d)] != r)
                found.push_back(room[r].Desc[1] + " " + exit_name[d]);
        }
    return found;
}

} // namespace

TEST(Game2Map, EveryDescriptionHasTheHouseForm)
{
    new_world();
    for (const auto& r : room) {
        const std::string& name = r.Desc[1];
        const std::string& text = r.Desc[0];
        SCOPED_TRACE(name + ": " + text);
        EXPECT_GE(text.size(), 84u);
        EXPECT_LE(text.size(), 225u);
        EXPECT_GE(sentences(text), 2u);
        EXPECT_LE(sentences(text), 4u);
        EXPECT_TRUE(std::any_of(place_phrases.begin(), place_phrases.end(),
                                [&](const std::string& p) { return text.rfind(p + " ", 0) == 0; }));
        EXPECT_EQ(text.back(), '.');
    }
}

TEST(Game2Map, DescriptionsNameTheirExitsAndNoOthers)
{
    new_world();
    for (const auto& r : room) {
        const std::string& name = r.Desc[1];
        const auto mentioned = directions_mentioned(r.Desc[0]);
        for (uint32_t d : mentioned)
            EXPECT_NE(r.exit[d], Room_End) << name << " mentions " << exit_name[d] << " but has no exit there";
        if (quoted_rooms.count(name))
            continue;
        for (uint32_t d = 0; d < Exit_End; ++d) {
            if (r.exit[d] != Room_End) {
                EXPECT_TRUE(mentioned.count(d)) << name << " does not mention its exit " << exit_name[d];
            }
        }
    }
}

TEST(Game2Map, ExitsComeInPairsExceptIntoTheRuinsAndOutOfTheArchive)
{
    new_world();
    EXPECT_EQ(one_way_exits(), (std::vector<std::string>{"Maze south", "Writing west"}));
}

TEST(Game2Map, DispellingTheWallPairsMosaicEastWithWritingWest)
{
    new_world();
    player.loc = room_named("Mosaic");
    item_by_word("eye")->loc = Carried;
    player.load = 1;
    ASSERT_EQ(run("use eye wall"), "The eye dispels the illusion and reveals a previously hidden exit.");
    EXPECT_EQ(room[room_named("Mosaic")].exit[East], room_named("Writing"));
    EXPECT_EQ(one_way_exits(), (std::vector<std::string>{"Maze south"}));
}

TEST(Game2Map, EveryNodeLiesInItsOwnArea)
{
    new_world();
    for (const auto& a : area)
        EXPECT_EQ(room[a.Node].Area, &a) << a.Word;
}

TEST(Game2Map, TheRoomsThatNeedAnItemAreExactlyTheHarshOnes)
{
    new_world();
    for (const auto& r : room)
        EXPECT_EQ(r.Need != nullptr, r.Type == Harsh) << r.Desc[1];
}

TEST(Game2Start, OpensInTheCrawlWithOnlyTheStartUnlocked)
{
    new_world();
    EXPECT_EQ(player.line, " Skarnwick 2: Stonevein - 1.0. Use help for info.\n"
                           " Good luck on your quest! Unlocked fast-travel to the start.");
    EXPECT_EQ(here().Desc[1], "Crawl");
    for (const auto& a : area)
        EXPECT_EQ(a.unlocked, a.Word == "start") << a.Word;
    EXPECT_EQ(player.load, 0u);
}
