// Skarnwick 2: the counts and the two named values the shared sources are
// compiled with. The names come from Names.h; only Start is made visible
// outside the game's own files.
#pragma once

#include <cstdint>

#include "Names.h"

constexpr uint32_t Item_End = 50;
constexpr uint32_t Area_End = 12;
using names::Start;                           // the area "start", where the player begins
constexpr uint32_t Lighter_Item = names::Box; // "match BOX" lights every light source
