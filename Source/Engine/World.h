// The world build: fills every table from scratch and validates each.
#pragma once

#include "Hooks.h"

void build_world(const Content& game = content);

// Where the last world build put the item with this index.
uint32_t built_loc(uint32_t index);
