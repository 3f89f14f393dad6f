// Helpers shared by the tests that play a game through the engine.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Defs.h"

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

// One step of a scripted route: a command and its exact expected reply.
struct Step {
    std::string command;
    std::string reply;
};

// Plays the steps in order, checking each reply; stops at the first mismatch.
void play(const std::vector<Step>& steps);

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
