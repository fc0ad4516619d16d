// Small checks and set-ups that several test files share, on top of the Fixture.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QString>

#include <string>

#include "Fixture.h"

class QWidget;

namespace testing {

// A std::string as a QString, to compare with a column of a test table.
QString qs(const std::string& s);
// The game's state and the file name of the pet's picture, the same way.
QString state(Fixture& f);
QString petPicture(Fixture& f);

// One of the four walking pictures: L1 or L2 heading left, R1 or R2 heading right.
bool isWalkingPicture(const std::string& picture);

// A widget's place on the screen in twips, 15 to a pixel.
QRect twipsOf(const QWidget* widget);

// When a timer next fires on the fixture's clock.
long long dueOf(Fixture& f, tk::Timer* timer);

// Runs the clock up to and including the next main tick, or the next vitals tick.
void nextMainTick(Fixture& f);
void nextVitalsTick(Fixture& f);

// Plays the falling-objects game until an object knocks the pet out and stops the main tick;
// false if none did within 15 s.
bool knockOut(Fixture& f);

// A column "inGame" with two rows: the main tick stopped by hand, or by a knock-out in the game.
void mainTickStoppedRows();
// Starts the fixture, walks to 4.5 s and stops the main tick as the row says; false if no object
// knocked the pet out.
bool walkThenStopMainTick(Fixture& f, bool inGame);

// Starts the falling-objects game, puts the object just above the pet and runs the fall that
// hits it.
void hitInGame(Fixture& f, tk::Image* object);

// A pet asleep at the given left, so that it stays where it is.
void holdPetAt(Fixture& f, float left);

// Columns "left", "step" and "stepAfter" with the turns of the stretched pet, 1095 twips wide,
// at the left tree's edge at 1575 and at the right one's at 5760, as in Mimzel2 and Mimzel5.
void stretchedPetTurnRows();
// Starts the fixture, puts the pet walking since 4.4 s at the given left and step, and runs one
// step.
void stepFrom(Fixture& f, float left, int step);

// The bytes of a BMP file of one colour.
QByteArray bitmapOf(int widthPx, int heightPx, QColor colour);

// The bytes of a picture file of the built asset folder.
QByteArray readDist(const char* file);

} // namespace testing
