// Vigour's arithmetic, checked against its 16-bit range.
#include "game/Vigor.h"

#include <limits>
#include <string>

#include "toolkit/Failure.h"
#include "toolkit/Words.h"

namespace game {

namespace {

// Vigour is a 16-bit number; leaving its range is an error, never a wrap-around.
std::int16_t checked16(int value) {
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw tk::Failure(
            tk::filledIn(tk::translated("Failure", "Overflow in a 16-bit value: %1"), {std::to_string(value)}));
    return static_cast<std::int16_t>(value);
}

} // namespace

std::int16_t addVigor(std::int16_t vigor, int change) { return checked16(vigor + change); }

} // namespace game
