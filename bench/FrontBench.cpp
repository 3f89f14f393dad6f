// Benchmarks over the winning route of the game linked in: the engine's time per
// command, the time to redraw and flip one main screen, and the bytes the
// terminal back end sends per frame when the whole game is typed into the
// real loop. The route is the transcript the route tests read.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Encoder.h"
#include "NcursesPeer.h"
#include "Engine.h"
#include "Frontend.h"
#include "World.h"

namespace {

const std::vector<std::string>& route()
{
    static const std::vector<std::string> commands = [] {
        std::vector<std::string> lines;
        std::ifstream in(SKARNWICK_ROUTE);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("> ", 0) == 0) // a command of the transcript
                lines.push_back(line.substr(2));
        if (lines.empty())
            std::fprintf(stderr, "no route in %s\n", SKARNWICK_ROUTE);
        return lines;
    }();
    return commands;
}

// Types a script of keys and, when asked, encodes every frame presented the
// way the terminal back end does, counting the bytes.
class Bench_Console : public con::Console {
public:
    std::string keys;
    size_t next = 0;
    bool encode = false;
    con::Colours colours = con::Colours::Direct;

    size_t complete_frames = 0, complete_bytes = 0;
    size_t echo_frames = 0, echo_bytes = 0;
    bool record = false;
    std::vector<std::pair<con::Frame, con::Buffer>> frames; // when recording

    void setup(const std::string&, const std::string&) override {}
    void discard_input() override {}

    void present(con::Frame frame) override
    {
        if (record)
            frames.emplace_back(frame, screen);
        if (!encode)
            return;
        if (!encoder_)
            encoder_.emplace(colours);
        size_t bytes = encoder_->frame(screen).size();
        if (frame != con::Frame::Echo) {
            ++complete_frames;
            complete_bytes += bytes;
        } else {
            ++echo_frames;
            echo_bytes += bytes;
        }
    }

    con::Event read_event() override
    {
        con::Event event;
        if (next == keys.size())
            event.type = con::Event::Type::End;
        else
            event.ch = static_cast<uint8_t>(keys[next++]);
        return event;
    }

private:
    std::optional<con::Encoder> encoder_;
};

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// One iteration is the whole route; only the engine's command() calls are timed.
void Engine_Per_Command(benchmark::State& state)
{
    size_t commands = 0;
    double total = 0;
    for (auto _ : state) {
        build_world();
        Clock::duration spent{};
        for (const std::string& line : route()) {
            auto start = Clock::now();
            const Outcome outcome = command(line);
            spent += Clock::now() - start;
            benchmark::DoNotOptimize(outcome.reply.data());
            player.line.clear();
        }
        if (player.over != Over::Won)
            state.SkipWithError("the route did not win");
        state.SetIterationTime(seconds(spent));
        total += seconds(spent);
        commands += route().size();
    }
    state.counters["commands"] = static_cast<double>(route().size());
    state.counters["us_per_command"] = commands ? 1e6 * total / static_cast<double>(commands) : 0;
}
BENCHMARK(Engine_Per_Command)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One iteration is the whole route; only the redraws (composing the screen in
// `back` and flipping it onto `screen`) are timed.
void Redraw_And_Flip_Per_Frame(benchmark::State& state)
{
    Bench_Console console;
    attach(console);
    size_t frames = 0;
    double total = 0;
    for (auto _ : state) {
        build_world();
        Clock::duration spent{};
        for (const std::string& line : route()) {
            if (command(line).next == Next::Ending)
                break;
            auto start = Clock::now();
            redraw();
            spent += Clock::now() - start;
            ++frames;
        }
        benchmark::DoNotOptimize(console.screen.at(0, 1));
        state.SetIterationTime(seconds(spent));
        total += seconds(spent);
    }
    state.counters["us_per_frame"] = frames ? 1e6 * total / static_cast<double>(frames) : 0;
}
BENCHMARK(Redraw_And_Flip_Per_Frame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole game typed key by key into the real loop, every frame encoded for
// the terminal: argument 0 basic colours, 1 the 256-colour palette, 2 24-bit.
void Terminal_Bytes_Per_Frame(benchmark::State& state)
{
    std::string keys;
    for (const std::string& command : route())
        keys += command + "\r";
    keys += "\r"; // the ending's key
    const con::Colours modes[] = {con::Colours::Basic, con::Colours::Indexed, con::Colours::Direct};
    Bench_Console console;
    for (auto _ : state) {
        build_world();
        console = Bench_Console();
        console.keys = keys;
        console.encode = true;
        console.colours = modes[state.range(0)];
        play(console);
        if (player.over != Over::Won)
            state.SkipWithError("the route did not win");
    }
    auto per = [](size_t bytes, size_t frames) { return frames ? double(bytes) / double(frames) : 0.0; };
    state.counters["screens"] = double(console.complete_frames);
    state.counters["bytes_per_screen"] = per(console.complete_bytes, console.complete_frames);
    state.counters["echoes"] = double(console.echo_frames);
    state.counters["bytes_per_echo"] = per(console.echo_bytes, console.echo_frames);
    state.counters["bytes_whole_game"] = double(console.complete_bytes + console.echo_bytes);
}
BENCHMARK(Terminal_Bytes_Per_Frame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same screens through our encoder and through ncurses, side by side:
// the first screen, the redraws after it (each complete frame) and the echo
// of each typed key, in bytes, and ours as a ratio of ncurses'. Argument 0
// basic colours, 1 the 256-colour palette, 2 24-bit.
void Bytes_Against_Ncurses(benchmark::State& state)
{
    static std::vector<std::pair<con::Frame, con::Buffer>> frames = [] {
        Bench_Console console;
        for (const std::string& command : route())
            console.keys += command + "\r";
        console.keys += "\r";
        console.record = true;
        build_world();
        play(console);
        return console.frames;
    }();
    const con::Colours modes[] = {con::Colours::Basic, con::Colours::Indexed, con::Colours::Direct};
    const con::Colours mode = modes[state.range(0)];
    std::vector<con::Buffer> screens;
    for (const auto& frame : frames)
        screens.push_back(frame.second);
    std::vector<size_t> ours, theirs;
    for (auto _ : state) {
        con::Encoder encoder(mode);
        ours.clear();
        for (const con::Buffer& screen : screens)
            ours.push_back(encoder.frame(screen).size());
        theirs = ncurses_bytes(screens, mode);
    }
    if (theirs.size() != screens.size() || screens.empty()) {
        state.SkipWithError("ncurses did not draw the screens");
        return;
    }
    double sums[2][3] = {}; // ours, theirs x first, redraws, echo
    size_t echoes = 0;
    for (size_t n = 0; n < screens.size(); ++n) {
        int kind = n == 0 ? 0 : frames[n].first != con::Frame::Echo ? 1 : 2;
        sums[0][kind] += double(ours[n]);
        sums[1][kind] += double(theirs[n]);
        echoes += kind == 2;
    }
    const char* names[3] = {"first", "redraws", "echo"};
    for (int kind = 0; kind < 3; ++kind) {
        double per = kind == 2 && echoes ? double(echoes) : 1.0;
        state.counters[std::string(names[kind]) + "_ours"] = sums[0][kind] / per;
        state.counters[std::string(names[kind]) + "_ncurses"] = sums[1][kind] / per;
        state.counters[std::string(names[kind]) + "_ratio"] = sums[0][kind] / sums[1][kind];
    }
    double whole_ours = sums[0][0] + sums[0][1] + sums[0][2], whole_theirs = sums[1][0] + sums[1][1] + sums[1][2];
    state.counters["whole_ours"] = whole_ours;
    state.counters["whole_ncurses"] = whole_theirs;
    state.counters["whole_ratio"] = whole_ours / whole_theirs;
}
BENCHMARK(Bytes_Against_Ncurses)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
