// Eating: the chosen food empties beside the pet, one frame a second, then the pet walks on.
#include "game/Foods.h"
#include "game/Form1.h"
#include "game/Rhythms.h"

namespace game {

namespace {

struct MealFrame {
    int foodStep;    // the food's picture from this frame on; 0 leaves it
    const char* eat; // the pet eating
    const char* drink;
};

// Frames 1 to 7; frame 8 and the frames after the last change nothing.
constexpr MealFrame kMeal[] = {
    {1, "e1.bmp", "e1.bmp"},  {0, "e2.bmp", "br1.bmp"}, {2, "e1.bmp", "br2.bmp"}, {0, "e2.bmp", "br1.bmp"},
    {3, "e1.bmp", "br2.bmp"}, {0, "e2.bmp", "br1.bmp"}, {4, "e1.bmp", "br2.bmp"},
};

} // namespace

void Form1::B_food_Click() {
    Timer1->setIntervalMs(kEatingMs);
    if (!form2_) {
        GameState& state = *this;
        form2_ = std::make_unique<Form2>(run_, state, *form1_, rules_);
    }
    form2_->show();
}

void Form1::Eat() {
    Frame = Frame + 1;
    const Food* food = nullptr;
    for (const Food& f : kFoods)
        if (f.kind == FoodKind)
            food = &f;

    // The frame's pictures are read before anything moves, so a picture that cannot be read ends
    // the game with the window as the last tick left it.
    const MealFrame* row = food && Frame >= 1 && Frame <= 7 ? &kMeal[Frame - 1] : nullptr;
    tk::Picture foodPicture, petPicture;
    if (row) {
        if (row->foodStep != 0)
            foodPicture = picture(food->pictures + std::to_string(row->foodStep) + ".bmp");
        petPicture = picture(food->drink ? row->drink : row->eat);
    }

    Timer1->setIntervalMs(kEatingMs);
    // The food's right edge meets the pet's left edge, by the width the food had until now.
    Im_food->setLeft(Image1->left() - Im_food->width());
    if (rules_.eatShowsFoodEveryTick)
        Im_food->setVisible(true);
    if (!food)
        return;

    if (row) {
        if (row->foodStep != 0)
            Im_food->setPicture(foodPicture);
        Image1->setPicture(petPicture);
        if (Frame == 1)
            Im_food->setVisible(true);
    } else if (Frame == food->lastFrame) {
        Im_food->setVisible(false);
        walkOn(Frame);
    }
}

} // namespace game
