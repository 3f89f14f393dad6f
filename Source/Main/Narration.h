// The game told as plain lines of text, for screen readers: what the
// screen-reader mode writes and what a narrating console reads out beside its
// screen, built in one place so that both say the same.
#pragma once

#include <array>
#include <string>

#include "Engine.h"

// The lines of a text without the screen's indent, each ending in a line
// break; empty lines only between others, where the text's author left them.
std::string narration_lines(const std::string& text);

// Tells one game from its opening on, and keeps what it has told so that after
// each command only what a sighted player would read anew is told: the reply,
// the room when it or its exits changed (and after a new game or a resume),
// the items lying there when they changed, and the status parts that changed,
// as one line. Every answer is whole lines, each ending in a line break.
class Narrator {
public:
    // The world build's welcome in player.line and then everything. Call
    // before the first screen empties the reply.
    std::string opening();
    // After a command the engine ran, from its outcome.
    std::string after_command(const Outcome& outcome);
    // The room, the items and the whole status again.
    std::string everything();

    // The help screen's text; the ending's last reply and closing line.
    static std::string help();
    static std::string ending();

private:
    struct View {
        std::string room; // the room line and description: a new exit counts too
        std::string items;
        std::array<std::string, 4> status; // weight, relics, carried, unlocked
    };
    static View current_view();
    static std::string status_line(const View& now, const View* told);

    View told_;
};

// Reads whole lines out on the attached console, without the last line break;
// nothing when there is nothing to tell.
void narrate(const std::string& lines);
