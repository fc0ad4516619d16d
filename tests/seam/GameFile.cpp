// Compiled with the game's include folders and flags: the game's own headers must compile here.
#include "editions/Editions.h"
#include "game/AssetFolder.h"
#include "game/EditionParts.h"
#include "game/Form1.h"
#include "game/FullWindow.h"

int seamProbe() { return game::kSeparator; }
