// The random fractions every host gives.
#include "Host.h"

namespace tk {

float RandomFraction::next() {
    // xorshift32: cheap, fixed, and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits make an exact float below 1.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

} // namespace tk
