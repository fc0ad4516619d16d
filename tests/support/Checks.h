// Small checks and set-ups that several test files share, on top of the Fixture.
#pragma once

#include <QRect>
#include <QString>

#include <string>

#include "Fixture.h"

class QWidget;

namespace testing {

// A std::string as a QString, to compare with a column of a test table.
QString qs(const std::string& s);

// One of the four walking pictures: L1 or L2 heading left, R1 or R2 heading right.
bool isWalkingPicture(const std::string& picture);

// A widget's place on the screen in twips, 15 to a pixel.
QRect twipsOf(const QWidget* widget);

// When a timer next fires on the fixture's clock.
long long dueOf(Fixture& f, tk::Timer* timer);

// Runs the clock up to and including the next main tick, or the next vitals tick.
void nextMainTick(Fixture& f);
void nextVitalsTick(Fixture& f);

} // namespace testing
