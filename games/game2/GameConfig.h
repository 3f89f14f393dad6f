// Skarnwick 2: the counts the shared sources are compiled with.
#pragma once

#include <cstdint>

constexpr uint32_t Item_End = 50;
constexpr uint32_t Area_End = 12;
constexpr uint32_t Start = 10;       // area "start"
constexpr uint32_t Lighter_Item = 8; // "match BOX" lights every light source
