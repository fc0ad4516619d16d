// The falling-objects game: dodge the clock and the padlock, catch the target, 20 seconds long,
// with three lives that hatch the pet again.
#include "game/Form1.h"

#include "toolkit/Host.h"

namespace game {

void Form1::enableGameButtons(bool enabled) {
    for (const std::string& name : rules_.gameButtons)
        if (tk::Button* button = form1_->findButton(name))
            button->setEnabled(enabled);
}

void Form1::resetFallingObjects() {
    // Each at its own height above the window; their lefts stay.
    if (I4)
        I4->setTop(-800);
    if (I5)
        I5->setTop(-2000);
    if (I6)
        I6->setTop(-3000);
}

void Form1::B_play_Click() {
    enableGameButtons(false);
    Timer1->setIntervalMs(200); // it stays off if a hit stopped it
    Timer3->setEnabled(true);
    if (Timer4)
        Timer4->setEnabled(true); // already counting after a hit: the game still ends on time
    State = "P";
}

void Form1::Timer3_Timer() {
    const float windowHeight = form1_->height();
    const float windowWidth = form1_->width();
    for (tk::Image* p : {I4, I5, I6}) {
        if (!p)
            continue;
        p->setTop(p->top() + 20);
        if (p->top() > windowHeight) {
            p->setLeft(host_.randomFraction() * windowWidth);
            p->setTop(-p->height());
        }
        // Strict on every side, each sum in single precision: touching edges do not count.
        const bool dodge = p != I6;
        const float pBottom = p->top() + p->height();
        const float petBottom = Image1->top() + Image1->height();
        bool across = pBottom > Image1->top() && petBottom > p->top();
        if (dodge && rules_.hitBandTwips > 0) {
            const float bandEdge = pBottom - rules_.hitBandTwips;
            across = pBottom > Image1->top() && bandEdge < Image1->top();
        }
        if (!across)
            continue;
        const float pRight = p->left() + p->width();
        const float petRight = Image1->left() + Image1->width();
        if (!(pRight > Image1->left() && petRight > p->left()))
            continue;
        if (dodge) {
            // Knocked out: the pet and the falling stop; the buttons come back.
            Timer1->setEnabled(false);
            Timer3->setEnabled(false);
            show(*Image1, "d2.bmp");
            enableGameButtons(true);
        } else {
            // Caught: the pet runs four times as fast, with a beep on every tick of the catch.
            Timer1->setIntervalMs(50);
            host_.beep();
        }
    }
}

void Form1::Timer4_Timer() {
    enableGameButtons(true);
    Timer4->setEnabled(false);
    B_Go_Click();
}

void Form1::Lives_Click(tk::Image& icon) {
    if (Lives <= 0)
        return;
    Lives = Lives - 1;
    icon.setVisible(false);
    resetFallingObjects();
    State = "B";
    Timer1->setEnabled(true);
    Timer1->setIntervalMs(1000);
}

} // namespace game
