// What a toolkit operation throws when it cannot be done.
#pragma once

#include <stdexcept>

namespace tk {

// Thrown by a toolkit operation that cannot be done (a picture that cannot be read).
// No game code catches it: the handler in which it happens is abandoned and the program ends.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tk
