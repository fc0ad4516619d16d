// Named scenes a test starts from: bringTo(f, Scene::knockedOut) plays a fresh fixture there
// with real clicks on the virtual clock, so one set-up serves every test and edition that needs it.
#pragma once

#include <QMetaType>

#include "Fixture.h"

namespace testing {

enum class Scene {
    hatching,        // 1.2 s: the egg cracked wider ("b2.bmp"), Frame 2
    walking,         // 4.5 s: walking since 4.2 s, the first step taken
    sleeping,        // tired (vigour 50 where there is one), put to sleep at 4.5 s: the first
                     // sleep tick has shown "ss1.bmp"
    eating,          // the pot chosen at 4.5 s; frame 3 ("e1.bmp" beside "fk_2.bmp")
    mealCutShort,    // the pot chosen at 4.5 s, the pet revived by a click after frame 5: walking
                     // a second on, Frame 5 kept and the pot left shown where it stood
    medicine,        // "Лечить" at 4.5 s; "m2.bmp" shown
    dead,            // "Умереть" at 4.5 s; "d1.bmp" shown
    begging,         // satiety 25 at 4.5 s; begging since the vitals tick at 5 s ("W2.bmp")
    playing,         // "Играть" at 4.5 s, 100 ms of falling
    knockedOut,      // "Играть" at 4.5 s and the clock dropped onto the pet: the main tick stopped
    mainTickStopped, // walking, then the main tick stopped by hand
    foodWindowOpen,  // walking, then "Кормить": the food window up, no choice yet
    robotOnItsWay,   // walking, then "Робот" 450 ms ago: the robot at -200 walking in
    friendsVisit,    // walking, then "Робот": met, and the visit's first tick has hidden the robot
};

// Plays a started or fresh fixture to the scene; false, with a warning, where it cannot be reached.
bool bringTo(Fixture& f, Scene scene);

// The scene's name, for the names of a test's rows.
const char* nameOf(Scene scene);

} // namespace testing

Q_DECLARE_METATYPE(testing::Scene)
