// Reading the route transcripts. The texts themselves are compiled in from
// the <game folder>.txt files beside this one (RouteTexts.cpp, made by
// Embed.cmake at build time), numbered from 1 in the order of the games.
#include "Route.h"

#include <sstream>
#include <stdexcept>

extern const int route_count;
extern const char* const route_text[];

namespace {

// Blank lines end a reply but are not part of it.
void end_text(std::string* text)
{
    while (text && !text->empty() && text->back() == '\n')
        text->pop_back();
}

} // namespace

std::vector<std::string> Route::commands() const
{
    std::vector<std::string> all;
    for (const auto& c : chapters)
        for (const auto& s : c.steps)
            all.push_back(s.command);
    return all;
}

const Chapter* Route::chapter(const std::string& name) const
{
    for (const auto& c : chapters)
        if (c.name == name)
            return &c;
    return nullptr;
}

Route read_route(const std::string& text)
{
    Route route;
    std::string* reply = &route.opening;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("## ", 0) == 0) {
            end_text(reply);
            route.chapters.push_back({line.substr(3), {}});
            reply = nullptr;
        } else if (line.rfind('#', 0) == 0) {
            continue;
        } else if (line.rfind("> ", 0) == 0) {
            end_text(reply);
            if (route.chapters.empty())
                route.chapters.push_back({"", {}});
            route.chapters.back().steps.push_back({line.substr(2), ""});
            reply = &route.chapters.back().steps.back().reply;
        } else if (reply) {
            *reply += line + '\n';
        } else if (!line.empty()) {
            throw std::runtime_error("route text outside a reply: " + line);
        }
    }
    if (reply)
        end_text(reply);
    return route;
}

const Route& winning_route(int game)
{
    static const std::vector<Route> routes = [] {
        std::vector<Route> all;
        for (int n = 0; n < route_count; ++n)
            all.push_back(read_route(route_text[n]));
        return all;
    }();
    if (game < 0 || game >= route_count)
        throw std::out_of_range("no game " + std::to_string(game));
    return routes[static_cast<size_t>(game)];
}

const std::vector<std::string>& route_commands(int game)
{
    static const std::vector<std::vector<std::string>> commands = [] {
        std::vector<std::vector<std::string>> all;
        for (int n = 0; n < route_count; ++n)
            all.push_back(winning_route(n).commands());
        return all;
    }();
    winning_route(game); // the same report for a game without a route
    return commands[static_cast<size_t>(game)];
}
