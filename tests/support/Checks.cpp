// The shared checks and set-ups of Checks.h.
#include "Checks.h"

#include <QWidget>

namespace testing {

QString qs(const std::string& s) { return QString::fromStdString(s); }

bool isWalkingPicture(const std::string& picture) {
    return picture == "L1.bmp" || picture == "L2.bmp" || picture == "R1.bmp" || picture == "R2.bmp";
}

QRect twipsOf(const QWidget* widget) {
    const QRect px = widget->geometry();
    return {px.x() * 15, px.y() * 15, px.width() * 15, px.height() * 15};
}

long long dueOf(Fixture& f, tk::Timer* timer) { return f.host.clock().dueMs(*timer); }

void nextMainTick(Fixture& f) { f.advance(dueOf(f, f.game().Timer1) - f.nowMs()); }
void nextVitalsTick(Fixture& f) { f.advance(dueOf(f, f.game().Timer5) - f.nowMs()); }

} // namespace testing
