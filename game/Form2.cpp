// The food menu: what each food is worth and where the window stands.
#include "game/Form2.h"

namespace game {

tk::WindowLayout foodWindowLayout() {
    using namespace tk;
    return {
        .name = "Form2",
        .caption = "Food",
        .background = {0, 192, 192},
        .clientWidth = 3765,
        .clientHeight = 2550,
        .clientAt = {},     // the window system chooses, and the Load handler moves it
        .icon = "icon.ico", // the pet, as on the main window
        // clang-format off
        .controls = {
            label("Label1", "Меню", {1320, 360, 1095, 375}).on({0, 192, 192}).inFont({"Times New Roman", 18, true}),
            image("Image1", {120, 960, 960, 960}).stretched().bordered().pictured("pot.bmp").tab(0).spoken("Кастрюля"),
            image("Image2", {1320, 960, 975, 975}).stretched().bordered().pictured("dessert.bmp").tab(1).spoken("Десерт"),
            image("Image3", {2520, 960, 960, 960}).stretched().bordered().pictured("bottle.bmp").tab(2).spoken("Бутылка"),
        },
        // clang-format on
    };
}

Form2::Form2(tk::Host& host, GameState& shared, const tk::Window& form1, const Rules& rules)
    : shared_(shared), form1_(form1), rules_(rules), window_(host, foodWindowLayout()) {
    if (rules_.foodWindow != FoodWindowPlace::Never)
        window_.onLoad = [this] { Form_Load(); };
    window_.onClick("Image1", [this] { choose("K", 30); });
    window_.onClick("Image2", [this] { choose("C", 20); });
    window_.onClick("Image3", [this] { choose("B", 0); });
}

void Form2::show() { window_.show(); }

void Form2::Form_Load() {
    // Beside or below the main window is on the main window's monitor.
    window_.setPlacedFrom(form1_);
    switch (rules_.foodWindow) {
    case FoodWindowPlace::Beside: window_.setLeft(form1_.left() + form1_.width()); break;
    case FoodWindowPlace::Below: window_.setTop(form1_.top() + form1_.height()); break;
    case FoodWindowPlace::Never: break;
    }
}

void Form2::choose(const char* foodKind, int satiety) {
    if (rules_.vitals && satiety != 0)
        shared_.Satiety = shared_.Satiety + satiety;
    shared_.State = "E";
    shared_.FoodKind = foodKind;
    window_.hide();
}

} // namespace game
