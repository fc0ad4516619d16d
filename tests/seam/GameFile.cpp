// Compiled with the game's include folders and flags: the game's own headers must compile here.
#include "editions/Editions.h"
#include "game/Earlier.h"
#include "game/Form1.h"
#include "game/Mimzel10.h"

int seamProbe() { return game::kSeparator; }
