// Writes the seed corpora of one game's fuzzers into the folder named on the
// command line (normally fuzz/corpus): for the command fuzzer the winning
// route, the route with saves and resumes along it, the parser's edge cases
// with this game's own words and a typed line with capitals, digits and
// Backspace; for the save fuzzer the save file of every twentieth point of
// the route, a new game's save as plain text and a few damaged ones; for the
// resumed-game fuzzer save texts along the route with the commands after them. Game 1's program also writes the key
// decoder's seeds, which belong to no game. Run it again when a route changes:
//   seeds1 fuzz/corpus && seeds2 fuzz/corpus
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Defs.h"
#include "Engine.h"
#include "Save.h"
#include "Route.h"
#include "World.h"

namespace fs = std::filesystem;

namespace {

fs::path root;

void write(const std::string& folder, const std::string& name, const std::string& bytes)
{
    fs::create_directories(root / folder);
    std::ofstream out(root / folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string lines(const std::vector<std::string>& commands)
{
    std::string text;
    for (const auto& c : commands)
        text += c + "\n";
    return text;
}

std::string shifted(std::string text)
{
    byte_shift(text, true);
    return text;
}

void command_seeds(const std::string& folder)
{
    const auto& route = GAME_ROUTE;
    write(folder, "route", lines(route));

    std::vector<std::string> saving;
    for (size_t n = 0; n < route.size(); ++n) {
        saving.push_back(route[n]);
        if (n % 15 == 14) {
            saving.insert(saving.end(), {"save", "drop", "get", "n", "e", "resume"});
        }
    }
    saving.insert(saving.end() - 1, {"save", "new", "resume"});
    write(folder, "route-saving", lines(saving));

    build_world();
    const std::string first = item[0].Word.first[0];
    const std::string second = item[1].Word.first[0];
    std::string many;
    for (uint32_t i = 0; i < 7; ++i)
        many += item[i].Word.first.back() + " ";
    const std::vector<std::string> edges = {
        "use", "use " + first, first, first + " " + item[0].Word.first.back(), "use " + first + " " + second,
        first + " " + second, "put " + first + " into " + second, "pick up " + first, "put down " + first,
        "throw away " + first, "take off " + first, "get into " + first, "pick up", "put down", "drop", "get",
        "get " + first + " " + second, many, "n " + first, "take " + first + " ", "help", "score", "pray",
        "start", "new", "save", "resume", "bow", "steal", "discard", "leave", "nothing at all here",
    };
    write(folder, "edges", lines(edges));
    write(folder, "typed", "GET  " + first + "\x7f" + first.back() + "\n8\n2\nse\b\bnw\r\nU\n0\n  \n\t n\n" +
                               std::string(90, 'x') + "\n");
}

void save_seeds(const std::string& folder)
{
    build_world();
    // Saves as they lie on disk, and one as plain text (the harness tries
    // every input both ways).
    write(folder, "new", shifted(save_text()));
    write(folder, "new-text", save_text());
    const auto& route = GAME_ROUTE;
    for (size_t n = 0; n < route.size() && player.over == Over::Playing; ++n) {
        command(route[n]);
        if (n % 20 == 19 && player.over == Over::Playing)
            write(folder, "route-" + std::to_string(n + 1), shifted(save_text()));
    }
    build_world();
    const std::string text = save_text();
    write(folder, "damaged-empty", "");
    write(folder, "damaged-truncated", shifted(text.substr(0, text.size() / 2)));
    write(folder, "damaged-extra", shifted(text + " 0"));
    write(folder, "damaged-letter", shifted("x" + text.substr(1)));
    write(folder, "damaged-negative", shifted("-" + text));
    write(folder, "damaged-huge", shifted("4294967296" + text.substr(text.find(' '))));
    write(folder, "spaced", shifted(" " + text + "\n"));
}

// Save texts along the route, each followed by the next commands of the route.
void resumed_seeds(const std::string& folder)
{
    build_world();
    const auto& route = GAME_ROUTE;
    for (size_t n = 0; n < route.size() && player.over == Over::Playing; ++n) {
        if (n % 20 == 0) {
            std::vector<std::string> next(route.begin() + n, route.begin() + std::min(n + 30, route.size()));
            write(folder, "route-" + std::to_string(n), save_text() + '\0' + lines(next));
        }
        command(route[n]);
    }
}

void decoder_seeds()
{
    const std::string esc = "\x1b";
    const std::vector<std::pair<std::string, std::string>> seeds = {
        {"typed", "get lamp\rn\nabc\x7f\x08 x\r"},
        {"arrows", esc + "[A" + esc + "[B" + esc + "OC" + esc + "OD" + esc + "[1;5A"},
        {"function-keys", esc + "OP" + esc + "[15~" + esc + "[24;2~" + esc + "[[A" + esc + "[[E"},
        {"keypad", esc + "Op" + esc + "Ox" + esc + "OM" + esc + "[2~" + esc + "[3~"},
        {"sgr-clicks", esc + "[<0;22;1M" + esc + "[<0;22;1m" + esc + "[<2;5;1M" + esc + "[<32;30;1M" + esc +
                           "[<64;1;1M" + esc + "[<3;1;1m"},
        {"legacy-mouse", esc + "[M !!" + esc + "[M#!!" + esc + "[M`55"},
        {"alt-keys", esc + "a" + esc + "n" + esc + esc + "[A" + esc},
        {"paste", esc + "[200~get lamp\r" + esc + "[201~"},
        {"focus", esc + "[I" + esc + "[O" + esc + "[?1;2c"},
        {"cut-off", esc + "[12\rn" + esc + "O\x01" + esc + "[[\n" + esc + "[" + std::string(40, '1') + "~"},
    };
    for (const auto& [name, bytes] : seeds)
        write("decoder", name, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    root = argv[1];
    const std::string game = std::to_string(GAME_NUMBER);
    command_seeds("commands" + game);
    save_seeds("save" + game);
    resumed_seeds("resumed" + game);
    if (GAME_NUMBER == 1)
        decoder_seeds();
    return 0;
}
