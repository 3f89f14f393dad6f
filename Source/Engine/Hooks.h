// What each game's content module supplies to the shared engine: its build
// steps, its lighter and its own rules at the engine's hook points. The engine
// calls these and holds no branch on which game it is; each game program links
// exactly one module. Everything past the build steps is optional: a field
// left out is the engine's default, given beside it, so a small game names
// only what it uses.
#pragma once

#include "Defs.h"

// The game's own rules. A null hook adds no rule of the game's.
struct Rules {
    // The Pray act. Default: "Nothing happens."
    void (*pray)() = nullptr;

    // Run before the generic rules of using one item, or two together; a hook
    // that leaves player.line non-empty has handled the command. Default:
    // the generic rules alone.
    void (*before_use_one)() = nullptr;
    void (*before_use_two)() = nullptr;

    // Called by join() once both items have advanced, with the index of the
    // item whose combination fired. Any reply it writes is replaced by Two.Msg.
    // A hook that changes a room's exits needs that room marked Dynamic, so
    // that save files keep them; the engine stops the program otherwise.
    void (*after_join)(uint32_t index) = nullptr;

    // First step of every arrive(), before unlocking.
    void (*arrival_rule)() = nullptr;

    // Checked by the Go handler after the blocking items, just before the
    // move. Answers true (with the refusal in player.line) when the game
    // forbids the move. Default: no move is refused.
    bool (*move_refused)() = nullptr;

    // Whether a container moves to its next state once its last part goes
    // in. Default: no container does.
    bool (*advances_when_complete)(const Item& container) = nullptr;

    // Whether the saved fields now in the tables describe a state that play
    // can reach. Every value of a save file can be in range while the whole is
    // not a game anyone played (an item shown outside while its holder still
    // hides it, a name the item cannot have yet); resuming refuses such a
    // file, because later commands would reveal an item twice or advance a
    // name past its last word. Default: every state in range is reachable
    // (the engine's own check that fixtures stay in place still applies).
    bool (*reachable_state)() = nullptr;
};

struct Content {
    const char* fast_words;     // the Fast act's words, in area order
    void (*build_areas)();      // constructs exactly Area_End areas
    void (*build_rooms)();      // constructs exactly Room_End rooms
    void (*build_items)();      // constructs exactly Item_End items, then setup_player()
    // The item whose use with a light source lights it (SetLight). Item_End:
    // the game has none, and a light source is lit by using it alone.
    uint32_t lighter = Item_End;
    Rules rules{};
};

extern const Content content;

// The content of the last world build (build_world() in World.h): its
// lighter and its rules are the ones in force.
const Content& current_content();
