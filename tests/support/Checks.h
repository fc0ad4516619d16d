// Small checks and set-ups that several test files share, on top of the Fixture.
#pragma once

#include <string>

#include "Fixture.h"

namespace testing {

// One of the four walking pictures: L1 or L2 heading left, R1 or R2 heading right.
bool isWalkingPicture(const std::string& picture);

} // namespace testing
