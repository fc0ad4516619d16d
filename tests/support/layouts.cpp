// Prints an edition's windows as its layout tables and rules have them, for the scripts that play
// the built programs in a real window: the clickable controls and where each window stands.
//
//   layouts <Edition>
//
// One line per button or image, "<window> <name> <left> <top> <width> <height> <tab index>" in
// twips within the window's client area (tab index -1 where it has none), window "main" or
// "food"; then one line per window, "place main at <left> <top>" (the client area's place on the
// screen, in twips) or "place main unmoved" (the window system chooses), and, where the edition
// has a food window, "place food beside|below|unmoved" (against the main window's right or bottom
// edge, or where the window system puts it).
#include <QApplication>

#include <cstdio>
#include <string>

#include "game/Form1.h"
#include "game/Form2.h"
#include "support/Fixture.h"

namespace {

void printControls(const char* window, const tk::WindowLayout& layout) {
    for (const tk::ControlRow& row : layout.controls)
        if (row.kind == tk::Kind::Button || row.kind == tk::Kind::Image)
            std::printf("%s %s %d %d %d %d %d\n", window, row.name.c_str(), static_cast<int>(row.place.left),
                        static_cast<int>(row.place.top), static_cast<int>(row.place.width),
                        static_cast<int>(row.place.height), row.tabIndex);
}

void printMainPlace(const tk::WindowLayout& layout) {
    if (layout.clientAt)
        std::printf("place main at %d %d\n", static_cast<int>(layout.clientAt->x),
                    static_cast<int>(layout.clientAt->y));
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: layouts EDITION\n");
        return 2;
    }
    const std::string edition = argv[1];
    testing::Fixture f(edition);
    const tk::WindowLayout& main = f.mainWindow().layout();
    printControls("main", main);
    // An edition with one food has no menu to open; Mimzel1 has no food at all.
    const std::unique_ptr<testing::Game> game = testing::Game::of(*f.program);
    const bool foodWindow = game && game->window().findButton("B_food") && game->rules().onlyFood.empty();
    if (foodWindow)
        printControls("food", game::foodWindowLayout());
    printMainPlace(main);
    if (foodWindow)
        std::printf("place food %s\n", foodPlace(game->rules().foodWindow));
    return 0;
}
