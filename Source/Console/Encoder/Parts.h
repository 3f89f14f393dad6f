// What the encoder's files share: the two halves of an attribute byte and
// the full cursor move. Inside the encoder only.
#pragma once

#include <cstdint>
#include <string>

namespace con {

inline uint8_t fg(int attr) { return static_cast<uint8_t>(attr & 0x0F); }
inline uint8_t bg(int attr) { return static_cast<uint8_t>(attr >> 4 & 0x0F); }

// The bytes that move the cursor to a window cell (CUP), from 0.
std::string cup(int column, int row);

} // namespace con
