// The terminal's bytes for the real game: the winning route of the game this
// program is linked with, typed key by key, every screen (each echoed key and
// each complete frame) encoded and drawn on the strict emulator, which must
// then show exactly that screen; and random pairs of the route's screens,
// drawn from a terminal found with anything on it. In each colour mode, in a
// window of the game's size and in a larger one, with and without background
// colour erase.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Emulator.h"
#include "Encoder.h"
#include "Engine.h"
#include "Frontend.h"
#include "Route.h"
#include "World.h"

using namespace con;

namespace {

// Types the keys and keeps every screen presented.
class Recording_Console : public Console {
public:
    explicit Recording_Console(std::string typed) : keys(std::move(typed)) {}

    std::string keys;
    size_t next = 0;
    std::vector<Buffer> frames;

    void setup(const std::string&, const std::string&) override {}
    void discard_input() override {}
    void present(Frame) override { frames.push_back(screen); }
    Event read_event() override
    {
        Event event;
        if (next == keys.size())
            event.type = Event::Type::End;
        else
            event.ch = static_cast<uint8_t>(keys[next++]);
        return event;
    }
};

const std::vector<Buffer>& route_frames()
{
    static const std::vector<Buffer> frames = [] {
        std::string keys;
        for (const std::string& command : route_commands(GAME_NUMBER))
            keys += command + "\r";
        keys += "\r"; // the ending's key
        build_world();
        Recording_Console console(keys);
        play(console);
        EXPECT_EQ(player.over, Over::Won) << "the route did not win";
        return console.frames;
    }();
    return frames;
}

const Terminal_Case terminal_cases[] = {
    {"Direct", Colours::Direct, true, 80, 21},
    {"Indexed", Colours::Indexed, true, 80, 21},
    {"Basic", Colours::Basic, true, 80, 21},
    {"Direct_Centred", Colours::Direct, true, 100, 30},
    {"Indexed_Centred", Colours::Indexed, true, 91, 24},
    {"Basic_Centred", Colours::Basic, true, 120, 40},
    {"Indexed_No_Colour_Erase", Colours::Indexed, false, 80, 21},
};

class Route_Frames : public ::testing::TestWithParam<Terminal_Case> {
protected:
    std::string draw(Encoder& encoder, Emulator& terminal, const Buffer& screen)
    {
        terminal.feed(encoder.frame(screen));
        return terminal.differences(screen, GetParam().colours, encoder.left(), encoder.top());
    }
    Encoder encoder() const
    {
        Encoder made(GetParam().colours, GetParam().erase_paints);
        made.resize(GetParam().columns, GetParam().rows);
        return made;
    }
    Emulator terminal() const { return Emulator(GetParam().columns, GetParam().rows, GetParam().erase_paints); }
};

TEST_P(Route_Frames, EveryScreenOfTheRouteInTurn)
{
    const std::vector<Buffer>& frames = route_frames();
    ASSERT_GT(frames.size(), 100u);
    Encoder encoder = this->encoder();
    Emulator terminal = this->terminal();
    for (size_t n = 0; n < frames.size(); ++n)
        ASSERT_EQ(draw(encoder, terminal, frames[n]), "") << "screen " << n << " of " << frames.size();
}

TEST_P(Route_Frames, RandomPairsOfScreens)
{
    const std::vector<Buffer>& frames = route_frames();
    std::mt19937 random(GAME_NUMBER);
    for (int n = 0; n < 60; ++n) {
        const Buffer& from = frames[random() % frames.size()];
        const Buffer& to = frames[random() % frames.size()];
        Encoder encoder = this->encoder();
        Emulator terminal = this->terminal();
        terminal.scramble(random);
        ASSERT_EQ(draw(encoder, terminal, from), "") << "pair " << n << ", first screen";
        ASSERT_EQ(draw(encoder, terminal, to), "") << "pair " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Terminal, Route_Frames, ::testing::ValuesIn(terminal_cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
