// Mimzel10 is the full game: the full window with the default rules, nothing to state here.
#include "editions/Editions.h"

#include "game/Form1.h"
#include "game/FullWindow.h"
#include "toolkit/Words.h"

namespace editions {

// The help code looks this text up under the same "Help" context and wraps it at spaces alone, so
// each literal but the last ends in a space to keep joined words apart.
const char mimzel10Description[] = TK_WORDS(
    "Help",
    "The fullest edition. An egg hatches into the pet, which walks between two fir trees, left and right, and can be "
    "steered with the arrow keys. Its vigour and satiety fall once a second and show on two sliders: a tired pet falls "
    "asleep, a hungry one begs for food. The buttons put it to sleep (\"Спать\"), walk it (\"Ходить\"), feed it one of "
    "three foods from a small window that opens beside the main one (\"Кормить\"), send a robot to visit it, which "
    "brings its friends (\"Робот\"), play a 20-second game of dodging falling objects with three lives (\"Играть\"), "
    "give it medicine (\"Лечить\"), let it die (\"Умереть\"; a click on the pet revives it) and quit (\"Выход\").");

std::unique_ptr<tk::Program> makeMimzel10(tk::Run& run) {
    // Mimzel7, Mimzel8 and Mimzel9 also start from fullGame() and then drop rows and change rules,
    // so a default altered there for this edition reaches them too unless they set it themselves.
    return std::make_unique<game::Form1>(run, game::fullGame("Mimzel10"));
}

} // namespace editions
