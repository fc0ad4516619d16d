// Vigour's arithmetic: a 16-bit number that a change may not carry out of its range.
#pragma once

#include <cstdint>

namespace game {

// Vigour after a change; leaving the 16-bit range is an error that ends the program.
std::int16_t addVigor(std::int16_t vigor, int change);

} // namespace game
