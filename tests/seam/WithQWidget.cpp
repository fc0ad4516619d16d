// Compiled with the game's include folders and flags, this file must fail: Qt's headers are not
// in reach of game/ and editions/.
#include "game/Form1.h"
#include <QWidget>

int seamProbe() { return game::kSeparator; }
