// The winning route of each tested game, kept once as a transcript (<game
// folder>.txt beside this file) and compiled into the programs that play it: the
// route tests check every reply, the save tests, the soak test and the fuzz
// seeds play its commands.
#pragma once

#include <string>
#include <vector>

// One command as typed and the exact reply it must give.
struct Step {
    std::string command;
    std::string reply;
};

// A stretch of the route that starts where the one before it ended.
struct Chapter {
    std::string name;
    std::vector<Step> steps;
};

struct Route {
    std::string opening; // the message of the first screen
    std::vector<Chapter> chapters;

    // Every command of the route, in order.
    std::vector<std::string> commands() const;
    // The chapter of that name, or none.
    const Chapter* chapter(const std::string& name) const;
};

// Reads a transcript: "> command" lines, each followed by its reply lines;
// "## name" starts a chapter; other lines starting with "#" are comments; the
// lines before the first command are the opening message. Blank lines at the
// end of a reply are not part of it.
Route read_route(const std::string& text);

// The route of the game with that test number (from 1, see cmake/Games.cmake;
// 0 is the engine's fixture game), and its commands alone.
const Route& winning_route(int game);
const std::vector<std::string>& route_commands(int game);
