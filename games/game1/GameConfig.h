// Skarnwick 1: the counts the shared sources are compiled with.
#pragma once

#include <cstdint>

constexpr uint32_t Item_End = 51;
constexpr uint32_t Area_End = 11;
constexpr uint32_t Start = 9;        // area "start"
constexpr uint32_t Lighter_Item = 7; // "tinder BOX" lights every light source
