// Mimzel10 has every behaviour of game/ with its defaults: nothing to state here.
#include "editions/Editions.h"

#include "game/Mimzel10.h"

namespace editions {

std::unique_ptr<tk::Program> makeMimzel10(tk::Host& host) {
    return std::make_unique<game::Form1>(host, game::mimzel10());
}

} // namespace editions
