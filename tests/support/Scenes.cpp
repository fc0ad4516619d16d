// The scenes of Scenes.h.
#include "Scenes.h"

#include <QTest>

#include "Checks.h"
#include "support/Widgets.h"

namespace testing {

namespace {

// Brings a fixture to a named scene by running its virtual clock, clicking its controls and, for
// some scenes, setting the game's state directly. Hatching is reached straight from the start; the
// other scenes first run 4500 ms here, then branch. Scenes that depend on a particular outcome
// check it themselves, while the rest report only that the run has not ended.
void walking(Fixture& f) {
    f.start();
    f.advance(4500);
}

} // namespace

bool bringTo(Fixture& f, Scene scene) {
    // Handled before the shared 4500 ms, which would carry the clock past this scene's 1200 ms.
    if (scene == Scene::hatching) {
        f.start();
        f.advance(1200);
        return f.game().state.State == "B";
    }
    walking(f);
    auto& g = f.game();
    switch (scene) {
    case Scene::hatching:
    case Scene::walking: break;
    case Scene::sleeping:
        if (g.rules().vitals)
            g.state.Vigor = 50;
        f.click("B_Sleep");
        f.advance(1000);
        break;
    case Scene::eating:
        f.click("B_food");
        f.clickFood("Image1");
        f.advance(3000);
        break;
    case Scene::mealCutShort: {
        f.click("B_food");
        f.clickFood("Image1");
        for (int frame = 1; frame <= 5; ++frame)
            nextMainTick(f);
        // Both positions are read before the reviving click, so the check below can tell that the
        // pet has moved since and the pot has not.
        const float foodLeft = g.controls.Im_food->left();
        const float petLeft = g.controls.Image1->left();
        f.click("Image1");
        f.advance(1000);
        return g.state.State == "G" && g.controls.Image1->left() != petLeft && g.controls.Im_food->left() == foodLeft &&
               testing::visible(*g.controls.Im_food) && g.state.Frame == 5;
    }
    case Scene::medicine:
        f.click("B_med");
        f.advance(1400);
        break;
    case Scene::dead:
        f.click("B_death");
        f.advance(400);
        break;
    case Scene::begging:
        g.state.Satiety = 25;
        // From 4500 ms this reaches 5400 ms, past the vitals tick at 5 s that acts on the lowered
        // satiety.
        f.advance(900);
        break;
    case Scene::playing:
        f.click("B_play");
        f.advance(100);
        break;
    case Scene::knockedOut: hitInGame(f, g.controls.I4); return !g.controls.Timer1->enabled();
    case Scene::mainTickStopped: g.controls.Timer1->setEnabled(false); break;
    case Scene::foodWindowOpen: f.click("B_food"); break;
    case Scene::robotOnItsWay:
        f.click("B_robot");
        f.advance(450);
        break;
    case Scene::friendsVisit:
        f.click("B_robot");
        // Waits in 150 ms steps for the meeting, at most 100 of them (15 s), so a visit that never
        // starts gives false instead of looping forever.
        for (int tick = 0; tick < 100 && g.state.State != "F"; ++tick)
            f.advance(150);
        f.advance(500);
        return g.state.State == "F" && !testing::visible(*g.controls.Im_robot);
    }
    return !f.run.ended();
}

const char* nameOf(Scene scene) {
    switch (scene) {
    case Scene::hatching: return "hatching";
    case Scene::walking: return "walking";
    case Scene::sleeping: return "sleeping";
    case Scene::eating: return "eating";
    case Scene::mealCutShort: return "meal cut short";
    case Scene::medicine: return "taking medicine";
    case Scene::dead: return "dead";
    case Scene::begging: return "begging";
    case Scene::playing: return "playing";
    case Scene::knockedOut: return "knocked out in the game";
    case Scene::mainTickStopped: return "main tick stopped";
    case Scene::foodWindowOpen: return "food window open";
    case Scene::robotOnItsWay: return "robot on its way";
    case Scene::friendsVisit: return "friends visit";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

} // namespace testing
