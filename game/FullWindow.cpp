// The full game's main window, control by control, in layout order.
#include "game/FullWindow.h"

#include "game/EditionParts.h"
#include "game/Rhythms.h"

namespace game {

// Builds the window's controls as plain data in a fresh layout on each call, so a caller can
// change its copy freely. The handlers find controls by these names, so a renamed control must be
// renamed there too. Places are left, top, width and height in twips. The falling objects and the
// robot start just out of sight: I5 ends at -500 + 480 = -20 above the top, the robot at the same
// -20 left of the edge. The pet starts between the firs' turning edges, 120 + 1335 = 1455 and
// 5880. Keyboard order comes from the tab numbers, 0 to 9 once each, not from the list order.
tk::WindowLayout fullWindow() {
    using namespace tk;
    // clang-format off
    return editionWindow("Form1", 8205, 6825, Point{45, 345}, {
            slider("Slider2", {5280, 2280, 2775, 615}).tip("sitost").tab(9).spoken("Сытость"),
            slider("Slider1", {5280, 1200, 2775, 630}).tip("bodrost").tab(8).spoken("Бодрость"),
            timer("Timer5", kVitalsMs, On),
            button("B_med", "Лечить", {5880, 6000, 855, 375}).tab(7),
            timer("Timer4", kGameMs, Off),
            button("B_food", "Кормить", {4920, 6000, 855, 375}).tab(5),
            button("B_robot", "Робот", {3960, 6000, 855, 375}).tab(4),
            timer("Timer3", kFallMs, Off),
            timer("Timer2", kRobotStepMs, Off),
            button("B_play", "Играть", {3000, 6000, 855, 375}).tab(3),
            button("B_Go", "Ходить", {2040, 6000, 855, 375}).tab(2),
            button("Command1", "Выход", {7200, 6000, 855, 375}).tab(6),
            button("B_Sleep", "Спать", {1080, 6000, 855, 375}).tab(1),
            button("B_death", "Умереть", {120, 6000, 855, 375}).tab(0),
            timer("Timer1", kWalkingMs, On),
            label("Label2", "Бодрость", {5280, 960, 2775, 255}),
            label("Label1", "Сытость", {5280, 2040, 2775, 255}),
            imageList("ImageList1"),
            image("I6", {1000, -1200, 480, 480}).pictured("target.ico").spoken("Мишень"),
            image("Image5", {6840, 3240, 480, 480}).pictured("lives2.bmp").spoken("Вторая жизнь"),
            image("Image4", {6240, 3240, 480, 480}).pictured("lives1.bmp").spoken("Первая жизнь"),
            image("Image6", {7440, 3240, 480, 480}).pictured("lives3.bmp").spoken("Третья жизнь"),
            shape("Shape1", {6120, 3120, 1935, 735}).spoken("Жизни"),
            image("I5", {3000, -500, 480, 480}).pictured("padlock.ico").spoken("Замок"),
            image("Im_sun", {4320, 600, 480, 480}).pictured("sun.ico").spoken("Солнце или луна"),
            image("Im_robot", {-500, 5160, 480, 480}).pictured("robot.bmp").spoken("Робот"),
            image("I4", {3480, -600, 480, 480}).pictured("clock.ico").spoken("Часы"),
            image("Im_food", {2880, 5160, 600, 600}).hidden().spoken("Еда"),
            leftFir({120, 4200, 1335, 1470}),
            rightFir({5880, 4200, 1215, 1470}),
            ground(5760),
            pet({3840, 5160, 480, 480}),
        });
    // clang-format on
}

// The name is taken by value and moved in, and layout and rules are built anew, so an edition that
// alters its result leaves the others alone. Default rules keep vitals on, which relies on Timer5
// and both sliders being in the layout.
Edition fullGame(std::string name) { return {std::move(name), fullWindow(), Rules{}}; }

} // namespace game
