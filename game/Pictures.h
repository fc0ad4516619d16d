// Picture sequences more than one handler shows.
#pragma once

#include <array>

namespace game {

// The egg hatching, then the pet facing left.
inline constexpr std::array<const char*, 4> kHatchingPictures = {"b1.bmp", "b2.bmp", "b3.bmp", "L1.bmp"};

} // namespace game
