// Mimzel10 is the full game: the full window with the default rules, nothing to state here.
#include "editions/Editions.h"

#include "game/FullWindow.h"

namespace editions {

std::unique_ptr<tk::Program> makeMimzel10(tk::Host& host) {
    return std::make_unique<game::Form1>(host, game::fullGame("Mimzel10"));
}

} // namespace editions
