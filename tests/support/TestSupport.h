// Helpers shared by the tests that play a game through the engine.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Defs.h"
#include "Route.h"

// Builds a fresh world of the game this test program is linked with.
void new_world();

// Types one command as the front end hands it over and answers the reply; the
// reply is then emptied, as the screen does after showing it.
std::string run(const std::string& command);

// A regular expression matching the text exactly, for death tests.
std::string literal(const std::string& text);

// Puts the items into the inventory, counting each in load once.
void carry(std::initializer_list<uint32_t> items);

// The index of the room with this short name, or Room_End.
uint32_t room_named(const std::string& name);

// Plays the steps in order, checking each reply; stops at the first mismatch.
void play(const std::vector<Step>& steps);

// The winning route of the game this test program is linked with
// (tests/routes/gameN.txt), and its commands alone.
const Route& route();
const std::vector<std::string>& route_commands();

// A new game played along the route through the chapter of that name, every
// reply checked ("" plays nothing but checks the opening message).
void play_route(const std::string& through);

// A new game played along the first `steps` commands of the route, replies
// unchecked; and the number of commands up to and including the route's first
// `command`.
void play_route_steps(size_t steps);
size_t steps_through(const std::string& command);

// A scratch directory made for the calling test and made current; the previous
// current directory is restored when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};
