// What the save tests of the games and of the fixture game share: a dump of
// every field of the world so that two games can be compared whole, raw file
// access, the positions of the fields in a save text, the whole route resumed
// step by step and a table of files refused, and the exact text a new game of
// each game, and of the fixture game, saves.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Defs.h"
#include "Save.h"
#include "TestSupport.h"

// Every field of every record except the command of the moment (line, verb,
// noun), one line per record, so that a difference shows as a line of a diff.
// Texts are included: a resume must not touch them.
inline std::string world_dump()
{
    auto index = [](const Item* i) { return i ? std::to_string(i->index()) : std::string("-"); };
    std::ostringstream out;
    for (uint32_t n = 0; n < Item_End; ++n) {
        const Item& i = item[n];
        out << "item " << n << " loc " << i.loc << " desc " << i.Desc.second << "/" << i.Desc.first.size()
            << " word " << i.Word.second << "/" << i.Word.first.size() << " on " << i.on << " parts";
        for (const auto& [part, in] : i.Part.first)
            out << " " << index(part) << ":" << in;
        out << " equip " << static_cast<uint32_t>(i.Equip) << " special " << i.Special << " exit";
        for (uint32_t d : i.Exit.first)
            out << " " << d;
        out << " cull " << index(i.Cull) << " hid " << index(i.Hid.first) << " stop " << index(i.Stop.first)
            << " lighter " << index(i.Lighter) << " two " << index(i.Two.Ptr) << i.Two.Hint << i.Two.Solo
            << i.Two.Keep << " use " << i.Use.first << " | ";
        for (const auto& s : i.Desc.first)
            out << s << "_";
        for (const auto& s : i.Word.first)
            out << s << " ";
        out << "| " << i.Exit.second << " | " << i.Hid.second << " | " << i.Stop.second << " | "
            << i.Use.second << " | " << i.Two.Msg << " | " << i.EquipMsg << " | " << i.Part.second << "\n";
    }
    for (uint32_t n = 0; n < Room_End; ++n) {
        const Room& r = room[n];
        out << "room " << n << " type " << r.Type << " need " << index(r.Need) << " exits";
        for (uint32_t to : r.exit)
            out << " " << to;
        out << " | " << r.Desc[1] << " | " << r.Note[0] << " | " << r.Note[1] << "\n";
    }
    for (uint32_t n = 0; n < Area_End; ++n)
        out << "area " << n << " " << area[n].Word << " node " << area[n].Node << " unlocked "
            << area[n].unlocked << "\n";
    out << "player loc " << player.loc << " load " << player.load << " over " << static_cast<uint32_t>(player.over) << " | "
        << player.Title.full << " | " << player.Title.tagline << " | " << player.Title.save_file << "\n";
    return out.str();
}

inline std::string file_bytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_bytes(const std::string& name, const std::string& bytes)
{
    std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

// The file format's shift, written out here so that the tests do not take the
// engine's word for it.
inline std::string shifted(std::string text)
{
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) + (i + n) % 256);
    return text;
}

inline std::vector<std::string> split_values(const std::string& text)
{
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

inline std::string join_values(const std::vector<std::string>& values)
{
    std::string text;
    for (const auto& v : values)
        text += (text.empty() ? "" : " ") + v;
    return text;
}

// Positions of the fields in a save text of the running world.
inline size_t item_at(uint32_t n) // loc; then Desc.second, Word.second, on, the part flags
{
    size_t at = 0;
    for (uint32_t i = 0; i < n; ++i)
        at += 4 + item[i].Part.first.size();
    return at;
}
inline size_t exits_at() { return item_at(Item_End); } // the Dynamic room's ten exits
inline size_t areas_at() { return exits_at() + Exit_End; }
inline size_t player_at() { return areas_at() + Area_End; } // player.loc, then load

// Saves before every step of the winning route, resumes in a fresh game (as a
// later run of the program), checks that the whole world came back, and plays
// the step: the route must still win.
inline void resume_before_every_route_step()
{
    new_world();
    const auto& commands = route_commands();
    for (size_t n = 0; n < commands.size(); ++n) {
        const std::string before = world_dump();
        ASSERT_EQ(run("save"), "Your game has been saved.") << "before step " << n;
        new_world();
        ASSERT_EQ(run("resume"), "Your game has been resumed.") << "before step " << n;
        ASSERT_EQ(world_dump(), before) << "resumed before step " << n << " (" << commands[n] << ")";
        ASSERT_EQ(player.over, Over::Playing) << "before step " << n << " (" << commands[n] << ")";
        run(commands[n]);
    }
    EXPECT_EQ(player.over, Over::Won) << "the route ends in a win";
}

// A file that is no save of the running game, and why.
struct Refused {
    std::string what, bytes;
};

// Each file is laid over the game after the route's first `steps` commands, a
// game unlike the one the good file behind the cases was saved from (its
// dump), so that any value stored before the refusal is noticed. A file
// offered as the save (the web page's Load save from file) is judged by the
// same checks as resume, and judging it changes nothing.
template <size_t N>
void expect_refused(const Refused (&cases)[N], size_t steps, const std::string& good_dump, const std::string& file,
                    const std::string& reply)
{
    for (const auto& c : cases) {
        play_route_steps(steps);
        const std::string before = world_dump();
        ASSERT_NE(before, good_dump);
        EXPECT_FALSE(save_fits(c.bytes)) << c.what;
        EXPECT_EQ(world_dump(), before) << c.what;
        write_bytes(file, c.bytes);
        EXPECT_EQ(run("resume"), reply) << c.what;
        EXPECT_EQ(world_dump(), before) << c.what;
    }
}

// The save of a new game of Skarnwick 1: per item its loc, state, name and on,
// then a flag per part; the ten exits of the Graves; the areas' unlocked flags;
// the start room (the Shed) and the load.
inline const std::string game1_new_save =
    "5 0 0 0 26 0 0 0 60 0 0 0 0 0 0 0 57 0 0 0 "                               // 0-4
    "46 0 0 0 41 0 0 0 0 60 0 0 0 23 0 0 0 35 0 0 0 "                           // 5-9, bottle's water
    "34 0 0 0 29 0 0 0 1 0 0 0 53 0 0 0 16 0 0 0 0 "                            // 10-14, lantern's oil
    "38 0 0 0 48 0 0 0 60 0 0 0 19 0 0 0 52 0 0 0 "                             // 15-19
    "54 0 0 0 58 0 0 0 55 0 0 0 49 0 0 0 60 0 0 0 "                             // 20-24
    "27 0 0 0 15 0 0 0 4 0 0 0 37 0 0 0 36 0 0 0 0 0 0 "                        // 25-29, altar's three
    "53 0 0 0 21 0 0 0 0 0 7 0 0 0 59 0 0 0 6 0 0 0 0 "                         // 30-34, cannon's two, dirt's seed
    "22 0 0 0 2 0 0 0 30 0 0 0 11 0 0 0 8 0 0 0 "                               // 35-39
    "11 0 0 0 30 0 0 0 47 0 0 0 44 0 0 0 51 0 0 0 "                             // 40-44
    "15 0 0 0 22 0 0 0 0 18 0 0 0 3 0 0 0 33 0 0 0 25 0 0 0 "                   // 45-50, stand's shard
    "60 2 60 60 60 1 60 60 60 60 "                                              // Graves: S Fence, NW Epitaph
    "0 0 0 0 0 0 0 0 0 1 0 "                                                    // only start unlocked
    "34 0";

// The save of a new game of Skarnwick 2, laid out the same way; the Mosaic is
// its Dynamic room.
inline const std::string game2_new_save =
    "52 0 0 0 35 0 0 0 0 60 0 0 0 48 0 0 0 24 0 0 0 "                           // 0-4, bag's essence
    "27 0 0 0 21 0 0 0 0 0 0 0 60 0 0 0 54 0 0 0 "                              // 5-9
    "60 0 0 0 60 0 0 0 31 0 0 0 50 0 0 0 56 0 0 0 "                             // 10-14
    "22 0 0 0 15 0 0 0 28 0 0 0 26 0 0 0 57 0 0 0 0 "                           // 15-19, lamp's candle
    "40 0 0 0 14 0 0 0 29 0 0 0 53 0 0 0 55 0 0 0 "                             // 20-24
    "4 0 0 0 36 0 0 0 60 0 0 0 46 0 0 0 34 0 0 0 "                              // 25-29
    "52 0 0 0 43 0 0 0 33 0 0 0 0 0 8 0 0 0 42 0 0 0 "                          // 30-34, crusher's two
    "20 0 0 0 11 0 0 0 0 24 0 0 0 25 0 0 0 41 0 0 0 "                           // 35-39, gates' dynamite
    "2 0 0 0 5 0 0 0 34 0 0 0 12 0 0 0 54 0 0 0 "                               // 40-44
    "46 0 0 0 23 0 0 0 6 0 0 0 9 0 0 0 17 0 0 0 "                               // 45-49
    "8 5 60 19 60 60 60 60 60 60 "                                              // Mosaic: N Dome, S Anteroom, W Design
    "0 0 0 0 0 0 0 0 0 0 1 0 "                                                  // only start unlocked
    "38 0";

// The save of a new game of the fixture game (tests/fixture), laid out the
// same way: Room_End is 10 there, so the hidden matches and key lie at 10; the
// Loft is its Dynamic room, and the Shed (room 0) its start.
inline const std::string fixture_new_save =
    "0 0 0 0 0 10 0 0 0 2 0 0 0 10 0 0 0 0 0 0 0 0 "                                // 0-4, lamp's oil, jar's water
    "1 0 0 0 6 0 0 0 4 0 0 0 4 0 0 0 9 0 0 0 8 0 0 0 "                              // 5-10
    "1 0 0 0 5 0 0 0 3 0 0 0 2 0 0 0 1 0 0 0 5 0 0 0 8 0 0 0 7 0 0 0 "              // 11-18
    "10 10 10 10 10 10 10 10 10 0 "                                                 // Loft: D Shed
    "0 0 1 "                                                                        // only start unlocked
    "0 0";
