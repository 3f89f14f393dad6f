// Skarnwick 2: the counts and the named value the shared sources are
// compiled with. The names come from Names.h; only Start is made visible
// outside the game's own files.
#pragma once

#include <cstdint>

#include "GameInfo.h"
#include "Names.h"

constexpr uint32_t Room_End = game_info::Rooms; // GAME_ROOMS in game.cmake
constexpr uint32_t Item_End = 50;
constexpr uint32_t Area_End = 12;
constexpr uint32_t Carry_Limit = 6; // the most items the player carries at once
using names::Start;                           // the area "start", where the player begins
