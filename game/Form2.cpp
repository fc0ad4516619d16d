// The food menu: its window, a food's choice and where the window stands.
#include "game/Form2.h"
#include "game/Foods.h"

#include <algorithm>

namespace game {

namespace {

// The food window reaches this far past its rightmost food: with the three foods it is the
// 3765 twips it was designed at. A food more is a row of kFoods, and the window widens with it.
constexpr tk::Twips kRightOfTheFoodsTwips = 285;

constexpr tk::Twips foodWindowWidthTwips() {
    tk::Twips right = 0;
    for (const Food& food : kFoods)
        right = std::max(right, food.place.left + food.place.width);
    return right + kRightOfTheFoodsTwips;
}

} // namespace

tk::WindowLayout foodWindowLayout() {
    using namespace tk;
    tk::WindowLayout layout = {
        .name = "Form2",
        .caption = "Food",
        .background = {0, 192, 192},
        .clientWidth = foodWindowWidthTwips(),
        .clientHeight = 2550,
        .clientAt = {},     // the window system chooses, and the Load handler moves it
        .icon = "icon.ico", // the pet, as on the main window
        .controls =
            {label("Label1", "Меню", {1320, 360, 1095, 375}).on({0, 192, 192}).inFont({"Times New Roman", 18, true})},
    };
    // The foods follow, in tab order.
    int tab = 0;
    for (const Food& food : kFoods)
        layout.controls.push_back(
            image(food.image, food.place).stretched().bordered().pictured(food.picture).tab(tab++).spoken(food.spoken));
    return layout;
}

Form2::Form2(tk::Run& run, GameState& shared, const tk::Window& form1, const Rules& rules)
    : shared_(shared), form1_(form1), rules_(rules), window_(run, foodWindowLayout()) {
    if (rules_.foodWindow != FoodWindowPlace::Never)
        window_.onLoad = [this] { Form_Load(); };
    for (const Food& food : kFoods)
        window_.onClick(food.image, [this, &food] { choose(food); });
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

void Form2::choose(const Food& food) {
    if (rules_.vitals && food.satiety != 0)
        shared_.Satiety = shared_.Satiety + food.satiety;
    shared_.State = "E";
    shared_.FoodKind = food.kind;
    window_.hide();
}

} // namespace game
