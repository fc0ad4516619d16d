// The shared checks and set-ups of Checks.h.
#include "Checks.h"

namespace testing {

QString qs(const std::string& s) { return QString::fromStdString(s); }

bool isWalkingPicture(const std::string& picture) {
    return picture == "L1.bmp" || picture == "L2.bmp" || picture == "R1.bmp" || picture == "R2.bmp";
}

} // namespace testing
