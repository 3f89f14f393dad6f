// Fuzzer: the save loader. Each input is tried twice as the content of the
// save file: as it stands, and shifted as the game shifts what it writes, so
// that the fuzzer's mutations also work on the plain numbers, where the
// loader's checks are. The running game is a point along the winning route,
// chosen by the input's length, so that "unchanged" is checked against games
// with carried items, advanced states and opened exits. "resume" must either
// refuse with the game's reply and leave every field of the running game as
// it was, or accept with every rule holding; in that case "save" right after
// writes back the same values, and for a text in the form the game writes
// (single spaces, no leading zeros) the very same bytes.
#include <cstdio>
#include <sstream>

#include "Defs.h"
#include "Engine.h"
#include "Frontend.h"
#include "Harness.h"
#include "Invariants.h"
#include "Save.h"
#include "Route.h"
#include "Tables.h"
#include "World.h"

namespace {

con::MemoryConsole* memory = nullptr;
// The games along the route, each resumed from its save text into a new world
// once at the start, and the play_state() of each.
struct Running {
    Tables tables;
    std::string state;
};
std::vector<Running> running_games;

// The values of a text joined as the game writes them; the pieces are known
// to be decimal numbers of 32 bits once the loader has accepted the text.
std::string written_form(const std::string& text)
{
    std::istringstream in(text);
    std::string piece, form;
    while (in >> piece) {
        if (!form.empty())
            form += ' ';
        form += std::to_string(std::stoul(piece));
    }
    return form;
}

void try_file(const std::string& bytes)
{
    const Running& running = running_games[bytes.size() % running_games.size()];
    running.tables.lay();
    const std::string& before = running.state;
    const std::string file = player.Title.save_file;
    put_file(file, bytes);

    const Outcome resumed = command("resume");
    if (resumed.stored == Stored::Not_A_Save) {
        if (play_state() != before)
            finding("a refused file changed the running game");
        return;
    }
    if (resumed.stored != Stored::Resumed)
        finding("resume answered \"" + resumed.reply + "\"");
    std::string fault = first_fault(*memory, resumed.next);
    if (!fault.empty())
        finding("accepted file: " + fault);

    std::string text = bytes;
    byte_shift(text, false);
    const std::string written = written_form(text);
    if (command("save").stored != Stored::Saved)
        finding("saving right after the resume failed");
    std::string saved = file_bytes(file);
    if (written == text && saved != bytes)
        finding("saving right after the resume wrote other bytes");
    byte_shift(saved, false);
    if (saved != written)
        finding("saving right after the resume wrote \"" + saved + "\" for \"" + written + "\"");
    std::remove(file.c_str());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    enter_scratch_folder(argc, argv);
    memory = new con::MemoryConsole; // lives as long as the process
    attach_test_console(*memory);
    build_keypad();
    build_world();
    std::vector<std::string> texts{save_text()};
    for (size_t n = 0; n < GAME_ROUTE.size() && player.over == Over::Playing; ++n) {
        command(GAME_ROUTE[n]);
        if (n % 20 == 19 && player.over == Over::Playing)
            texts.push_back(save_text());
    }
    for (const std::string& text : texts) {
        build_world();
        if (!load_text(text))
            finding("a save text along the winning route was refused");
        player.line.clear();
        running_games.push_back({Tables::taken(), play_state()});
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    try_file(bytes);
    byte_shift(bytes, true);
    try_file(bytes);
    return 0;
}
