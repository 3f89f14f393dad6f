// What each game's content module supplies to the shared engine: its build
// steps, its hooks and its per-game rules. The engine calls these and holds no
// branch on which game it is; each game program links exactly one module.
#pragma once

#include "Defs.h"

struct Content {
    const char* fast_words;     // the Fast act's words, in area order
    void (*build_areas)();      // constructs exactly Area_End areas
    void (*build_rooms)();      // constructs exactly Room_End rooms
    void (*build_items)();      // constructs exactly Item_End items, then setup_player()
};

extern const Content content;

// Called by join() once both items have advanced, with the index of the item
// whose combination fired. Any reply it writes is replaced by Two.Msg.
void after_join(uint32_t index);

// First step of every arrive(), before unlocking: the game's own arrival rule.
void arrival_rule();

// Checked by the Go handler after the blocking items, just before the move.
// Answers true (with the refusal in player.line) when the game forbids the move.
bool move_refused();

// Whether a container moves to its next state once its last part goes in.
bool advances_when_complete(const Item& container);

// Whether the saved fields now in the tables describe a state that play can
// reach. Every value of a save file can be in range while the whole is not a
// game anyone played (an item shown outside while its holder still hides it, a
// name the item cannot have yet); resuming refuses such a file, because later
// commands would reveal an item twice or advance a name past its last word.
bool reachable_state();

// Player::pray(), Player::before_use_one() and Player::before_use_two() are also
// defined by the game module.
