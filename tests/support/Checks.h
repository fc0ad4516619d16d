// Small checks and set-ups that several test files share, on top of the Fixture.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <string>

#include "Fixture.h"
#include "toolkit/Picture.h"

namespace testing {

// A std::string as a QString, to compare with a column of a test table.
QString qs(const std::string& s);
// The game's state and the file name of the pet's picture, the same way.
QString state(Fixture& f);
QString petPicture(Fixture& f);

// One of the four walking pictures: L1 or L2 heading left, R1 or R2 heading right.
bool isWalkingPicture(const std::string& picture);

// When a timer next fires on the fixture's clock.
long long dueOf(Fixture& f, tk::Timer* timer);

// Runs the clock up to and including the next main tick, or the next vitals tick.
void nextMainTick(Fixture& f);
void nextVitalsTick(Fixture& f);

// Starts the falling-objects game, puts the object just above the pet and runs the fall that
// hits it.
void hitInGame(Fixture& f, tk::Image* object);

// The bytes of a BMP file of one colour.
QByteArray bitmapOf(int widthPx, int heightPx, QColor colour);

// Writes a file whole, replacing what it held.
void writeFile(const QString& path, const QByteArray& bytes);

// The colour of a picture's top-left pixel.
QColor topLeft(const tk::Picture& picture);

// The bytes of a picture file of the built asset folder.
QByteArray readDist(const char* file);

} // namespace testing
