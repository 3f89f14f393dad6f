// The world build: fills every table from scratch and validates each; and the
// checks of the content that run beside it.
#pragma once

#include "Hooks.h"

void build_world(const Content& game = content);

// Where the last world build put the item with this index.
uint32_t built_loc(uint32_t index);

// Stops the program when a game's counts exceed what the status panel shows.
// The world build calls it with GameConfig.h's Area_End and Carry_Limit.
void check_limits(uint32_t areas, uint32_t carry_limit);

// Stops the program when a room that is not Dynamic has exits other than the
// world build gave it: save files would lose them. Run before every save, and
// after every command in builds with checks (those the tests play).
void check_fixed_exits();
