/*
 * Drives the linked game for the tests through one global world: the helpers act on the same item,
 * room and player tables, so a test starts from new_world, or from a route helper that calls it.
 * Every command passes through run, and the route helpers feed it the winning route chosen by
 * GAME_NUMBER. ScratchDir changes the current directory of the whole process, so relative file
 * names used while it lives land in its own folder.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "Engine.h"
#include "World.h"

void new_world()
{
    build_world();
}

std::string run(const std::string& command)
{
    // The leading :: reaches the engine's function, which the parameter of the same name hides
    // here.
    std::string reply = ::command(command).reply;
    player.line.clear();
    return reply;
}

std::string literal(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            out += '\\';
        out += c;
    }
    return out;
}

void carry(std::initializer_list<uint32_t> items)
{
    for (auto i : items) {
        if (item[i].loc != Carried)
            ++player.load;
        item[i].loc = Carried;
    }
}

uint32_t room_named(const std::string& name)
{
    for (uint32_t i = 0; i < Room_End; ++i)
        if (room[i].Desc[1] == name)
            return i;
    return Room_End;
}

void play(const std::vector<Step>& steps)
{
    for (size_t n = 0; n < steps.size(); ++n) {
        const auto& s = steps[n];
        ASSERT_EQ(player.over, Over::Playing) << "game ended before step " << n << " (" << s.command << ")";
        std::string reply = run(s.command);
        ASSERT_EQ(reply, s.reply) << "step " << n << ": " << s.command;
    }
}

const Route& route()
{
    return winning_route(GAME_NUMBER);
}

const std::vector<std::string>& route_commands()
{
    return ::route_commands(GAME_NUMBER);
}

void play_route(const std::string& through)
{
    new_world();
    EXPECT_EQ(player.line, route().opening);
    if (through.empty())
        return;
    // A fatal assertion returns only from the function it stands in, so a test that calls this
    // goes on unless it checks for failure itself.
    ASSERT_NE(route().chapter(through), nullptr) << "no chapter " << through;
    for (const auto& chapter : route().chapters) {
        SCOPED_TRACE("chapter " + chapter.name);
        play(chapter.steps);
        // A mismatch ends only play, so it is looked for here; otherwise the later chapters would
        // be played on a game already off the route.
        if (::testing::Test::HasFatalFailure() || chapter.name == through)
            return;
    }
}

void play_route_steps(size_t steps)
{
    new_world();
    const auto& commands = route_commands();
    for (size_t n = 0; n < steps && n < commands.size(); ++n)
        run(commands[n]);
    // A count past the end plays the whole route, which ends in a win, and so fails here.
    ASSERT_EQ(player.over, Over::Playing) << "after " << steps << " steps of the route";
}

size_t steps_through(const std::string& command)
{
    const auto& commands = route_commands();
    for (size_t n = 0; n < commands.size(); ++n)
        if (commands[n] == command)
            return n + 1;
    ADD_FAILURE() << "the route has no command " << command;
    return 0;
}

ScratchDir::ScratchDir()
{
    namespace fs = std::filesystem;
    static std::atomic<int> counter{0};
    const char* base = std::getenv("SKARNWICK_TEST_TMP");
    fs::path root = base ? fs::path(base) : fs::temp_directory_path() / "skarnwick-tests";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '.')
            c = '_';
    // The process id keeps test programs running at the same time apart, and the counter separates
    // several objects within one test.
    fs::path dir = root / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path_ = dir.string();
    previous_ = fs::current_path().string();
    fs::current_path(dir);
}

ScratchDir::~ScratchDir()
{
    // A destructor must not throw, hence the error_code overloads. Going back comes before the
    // removal, so that the directory is no longer the current one and a relative path_ resolves
    // from where it was made.
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}
