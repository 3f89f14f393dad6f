// The world build: fills every table from scratch and validates each.
#pragma once

#include "Hooks.h"

void build_world(const Content& game = content);
