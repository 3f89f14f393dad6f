// Skarnwick 1's map as built: the form of every room description, the
// directions and neighbouring areas each one mentions, and the rule that every
// way in has its way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

const std::array<std::string, 8> place_phrases = {"in", "on", "at", "inside", "outside", "deep in", "by", "next to"};

// The two descriptions written out in full by the game's designer; the other
// rooms' texts are ours and are held to more of the form.
bool quoted(uint32_t r)
{
    return r == room_named("Shed") || r == room_named("Crossroads");
}

// Runs of letters and hyphens, so that "north-east" is one word and its "north"
// is not a word of its own.
std::vector<std::string> words_of(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '-') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

bool mentions(const std::string& text, const std::string& word)
{
    const auto words = words_of(text);
    return std::find(words.begin(), words.end(), word) != words.end();
}

size_t sentences(const std::string& text)
{
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' '))
            ++count;
    return count;
}

constexpr std::array<uint32_t, Exit_End> reverse = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8};

// Every exit has its way back, apart from the listed exceptions.
void expect_reverse_exits(const std::vector<std::pair<uint32_t, uint32_t>>& one_way)
{
    for (uint32_t r = 0; r < Room_End; ++r) {
        for (uint32_t d = 0; d < Exit_End; ++d) {
            const uint32_t t = room[r].exit[d];
            if (t == Room_End || std::count(one_way.begin(), one_way.end(), std::pair{r, d}))
                continue;
            EXPECT_EQ(room[t].exit[reverse[d]], r)
                << room[r].Desc[1] << " " << exit_name[d] << " to " << room[t].Desc[1];
        }
    }
}

TEST(Game1Map, DescriptionsHaveTheirForm)
{
    new_world();
    for (uint32_t r = 0; r < Room_End; ++r) {
        const std::string& text = room[r].Desc[0];
        SCOPED_TRACE(room[r].Desc[1] + ": " + text);
        EXPECT_GE(text.size(), 89u);
        EXPECT_LE(text.size(), 227u);
        EXPECT_GE(sentences(text), 2u);
        EXPECT_LE(sentences(text), 4u);
        EXPECT_EQ(text.back(), '.');
        EXPECT_TRUE(std::any_of(place_phrases.begin(), place_phrases.end(),
            [&](const std::string& p) { return text.rfind(p + " ", 0) == 0; }));
    }
}

TEST(Game1Map, DescriptionsMentionExactlyTheExits)
{
    new_world();
    for (uint32_t r = 0; r < Room_End; ++r) {
        const std::string& text = room[r].Desc[0];
        SCOPED_TRACE(room[r].Desc[1] + ": " + text);
        for (uint32_t d = 0; d < Exit_End; ++d) {
            const bool exit = room[r].exit[d] != Room_End;
            if (!exit) {
                EXPECT_FALSE(mentions(text, exit_name[d])) << "mentions " << exit_name[d];
            } else if (!quoted(r)) {
                EXPECT_TRUE(mentions(text, exit_name[d])) << "leaves out " << exit_name[d];
            }
        }
    }
}

// A room on the edge of its area names the areas its exits lead to (the start
// area is just the shed, so it is named as such rather than by its word).
TEST(Game1Map, EdgeRoomsNameTheAreasBeyond)
{
    new_world();
    for (uint32_t r = 0; r < Room_End; ++r) {
        if (quoted(r))
            continue;
        for (uint32_t t : room[r].exit) {
            if (t == Room_End || room[t].Area == room[r].Area || room[t].Area == &area[Start])
                continue;
            EXPECT_TRUE(mentions(room[r].Desc[0], room[t].Area->Word))
                << room[r].Desc[1] << " leads to the " << room[t].Area->Word << ": " << room[r].Desc[0];
        }
    }
}

TEST(Game1Map, EveryExitHasItsReverseButTheCryptsWayOut)
{
    new_world();
    expect_reverse_exits({{room_named("Crypt"), 3}});
}

TEST(Game1Map, AreasAndTheirNodes)
{
    new_world();
    const std::vector<std::pair<std::string, std::string>> nodes = {
        {"cemetery", "Graves"}, {"farm", "Paddock"}, {"forest", "Centre"}, {"fort", "Hall"},
        {"garden", "Plants"}, {"hamlet", "Outside"}, {"hills", "Ravine"}, {"inn", "Floor"},
        {"peaks", "Canyon"}, {"start", "Shed"}, {"tower", "Study"},
    };
    ASSERT_EQ(nodes.size(), Area_End);
    for (uint32_t a = 0; a < Area_End; ++a) {
        EXPECT_EQ(area[a].Word, nodes[a].first);
        EXPECT_EQ(area[a].Node, room_named(nodes[a].second)) << nodes[a].first;
        EXPECT_EQ(room[area[a].Node].Area, &area[a]) << nodes[a].first;
        EXPECT_EQ(area[a].unlocked, a == Start) << nodes[a].first;
    }
    EXPECT_EQ(player.loc, room_named("Shed"));
}

// The tomb opens the one passage that the map does not start with.
TEST(Game1Map, OpeningTheTombAddsOnlyTheCryptsWayIn)
{
    new_world();
    std::array<std::array<uint32_t, Exit_End>, Room_End> before;
    for (uint32_t r = 0; r < Room_End; ++r)
        before[r] = room[r].exit;
    const uint32_t graves = room_named("Graves");
    player.loc = graves;
    item_by_word("brick")->loc = Carried;
    player.load = 1;
    EXPECT_EQ(run("use tomb"), "The tomb won't open or budge but you notice it has an oblong slot.");
    EXPECT_EQ(run("e"), "You can't go east.");
    EXPECT_EQ(run("use brick tomb"), "The tomb slides with a deep scraping sound and reveals a hidden entrance.");

    before[graves][2] = room_named("Crypt");
    for (uint32_t r = 0; r < Room_End; ++r)
        EXPECT_EQ(room[r].exit, before[r]) << room[r].Desc[1];
    EXPECT_EQ(room[graves].Type, Dynamic);
    expect_reverse_exits({});
    EXPECT_EQ(run("e"), "Moved east.");
    EXPECT_EQ(run("w"), "Moved west. Unlocked fast-travel to the cemetery.");
}

} // namespace
