// Prints an edition's windows as its layout tables and rules have them, for the scripts that play
// the built programs in a real window: the clickable controls and where each window stands.
//
//   layouts [--pixels SCALE] <Edition>
//
// One line per button or image, "<window> <name> <left> <top> <width> <height> <tab index>" in
// twips within the window's client area (tab index -1 where it has none), window "main" or
// "food"; then one line per window, "place main at <left> <top>" (the client area's place on the
// screen, in twips) or "place main unmoved" (the window system chooses), and, where the edition
// has a food window, "place food beside|below|unmoved" (against the main window's right or bottom
// edge, or where the window system puts it).
//
// --pixels SCALE prints the same lines in pixels of the screen at Qt's scale factor SCALE (1 for
// Qt's own pixels): each length in twips rounded to the game's pixel, as the game places its
// controls, times SCALE, and each control's line ends in "<centre x> <centre y>", the pixel a
// click on it goes to. The scripts read these rather than turn twips into pixels themselves.
#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/Form1.h"
#include "game/Form2.h"
#include "support/Fixture.h"

namespace {

// Where the lengths go: twips as the tables have them, or pixels of the screen at a scale.
struct Units {
    std::optional<double> scale;

    // The game's pixel of a length in twips (rounded to the nearest, as its widgets are placed).
    static double gamePixels(tk::Twips twips) { return std::lround(twips / tk::kTwipsPerPixel); }
    int length(tk::Twips twips) const {
        return scale ? static_cast<int>(std::floor(gamePixels(twips) * *scale)) : static_cast<int>(twips);
    }
    // The pixel a click on the middle of a span goes to.
    int middle(tk::Twips from, tk::Twips size) const {
        return static_cast<int>(std::floor((gamePixels(from) + gamePixels(size) / 2) * scale.value_or(1)));
    }
};

void printControls(const char* window, const tk::WindowLayout& layout, const Units& units) {
    for (const tk::ControlRow& row : layout.controls) {
        if (row.kind != tk::Kind::Button && row.kind != tk::Kind::Image)
            continue;
        const tk::Rect& r = row.place;
        std::printf("%s %s %d %d %d %d %d", window, row.name.c_str(), units.length(r.left), units.length(r.top),
                    units.length(r.width), units.length(r.height), row.tabIndex);
        if (units.scale)
            std::printf(" %d %d", units.middle(r.left, r.width), units.middle(r.top, r.height));
        std::printf("\n");
    }
}

void printMainPlace(const tk::WindowLayout& layout, const Units& units) {
    if (layout.clientAt)
        std::printf("place main at %d %d\n", units.length(layout.clientAt->x), units.length(layout.clientAt->y));
    else
        std::printf("place main unmoved\n");
}

const char* foodPlace(game::FoodWindowPlace place) {
    switch (place) {
    case game::FoodWindowPlace::Beside: return "beside";
    case game::FoodWindowPlace::Below: return "below";
    case game::FoodWindowPlace::Never: break;
    }
    return "unmoved";
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Units units;
    int first = 1;
    if (argc == 4 && std::string(argv[1]) == "--pixels") {
        char* end = nullptr;
        units.scale = std::strtod(argv[2], &end);
        if (end == argv[2] || *end != '\0' || !(*units.scale > 0)) {
            std::fprintf(stderr, "layouts: --pixels takes a scale above 0, not '%s'\n", argv[2]);
            return 2;
        }
        first = 3;
    }
    if (argc != first + 1) {
        std::fprintf(stderr, "usage: layouts [--pixels SCALE] EDITION\n");
        return 2;
    }
    const std::string edition = argv[first];
    testing::Fixture f(edition);
    const tk::WindowLayout& main = f.mainWindow().layout();
    printControls("main", main, units);
    // An edition with one food has no menu to open; Mimzel1 has no food at all.
    const std::unique_ptr<testing::Game> game = testing::Game::of(*f.program);
    const bool foodWindow = game && game->window().findButton("B_food") && game->rules().onlyFood.empty();
    if (foodWindow)
        printControls("food", game::foodWindowLayout(), units);
    printMainPlace(main, units);
    if (foodWindow)
        std::printf("place food %s\n", foodPlace(game->rules().foodWindow));
    return 0;
}
