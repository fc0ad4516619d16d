// What the tests look at in Mimzel1, which has no game main window: its tick count, through a
// class of the tests' own derived from it. Its window is any program's mainWindow().
#pragma once

#include "editions/Mimzel1/Mimzel1.h"

namespace testing {

struct Mimzel1 : editions::Mimzel1 {
    Mimzel1() = delete;
    // The count of a program that is Mimzel1.
    static int ticks(const tk::Program& program) {
        return static_cast<const editions::Mimzel1&>(program).*&Mimzel1::ticks_;
    }
};

} // namespace testing
