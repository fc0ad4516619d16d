// Compiled with the game's include folders and flags, this file must fail: Qt's headers are not
// in reach of game/ and editions/. The build names the header, MIMZEL_PROBE_HEADER, one probe each.
#include "game/AssetFolder.h"
#include "game/Form1.h"
#include MIMZEL_PROBE_HEADER

int seamProbe() { return game::kSeparator; }
