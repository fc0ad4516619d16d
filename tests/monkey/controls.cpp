// Prints the clickable controls of an edition's windows, from its layout tables, for the random
// play in a real window: one line per button or image, "<window> <name> <left> <top> <width>
// <height>" in twips within the window's client area.
//
//   controls <Edition>
#include <QApplication>

#include <cstdio>
#include <string>

#include "game/Form1.h"
#include "game/Form2.h"
#include "support/Fixture.h"
#include "support/Mimzel1.h"

namespace {

void print(const char* window, const tk::WindowLayout& layout) {
    for (const tk::ControlRow& row : layout.controls)
        if (row.kind == tk::Kind::Button || row.kind == tk::Kind::Image)
            std::printf("%s %s %d %d %d %d\n", window, row.name.c_str(), static_cast<int>(row.place.left),
                        static_cast<int>(row.place.top), static_cast<int>(row.place.width),
                        static_cast<int>(row.place.height));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: controls EDITION\n");
        return 2;
    }
    const std::string edition = argv[1];
    testing::Fixture f(edition);
    if (edition == "Mimzel1") {
        print("main", editions::mimzel1Window(*f.program).layout());
    } else {
        print("main", f.game().window().layout());
        if (f.game().window().findButton("B_food") && f.game().rules().onlyFood.empty())
            print("food", game::foodWindowLayout());
    }
    return 0;
}
