// The falling-objects game: dodge the clock and the padlock, catch the target, 20 seconds long,
// with three lives that hatch the pet again.
#include "game/Form1.h"
#include "game/Rhythms.h"

#include <array>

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
    Timer1->setIntervalMs(kWalkingMs); // it stays off if a hit stopped it
    Timer3->setEnabled(true);
    if (Timer4)
        Timer4->setEnabled(true); // already counting after a hit: the game still ends on time
    State = "P";
}

namespace {

// Where one falling object lands on this tick, and what it meets there.
struct Fall {
    tk::Image* object = nullptr;
    tk::Twips left = 0, top = 0;
    bool wrapped = false; // fell out of the window and starts again above it
    bool hit = false;
    bool dodge = false; // the clock and the padlock knock out; the target is caught
};

} // namespace

void Form1::Timer3_Timer() {
    const float windowHeight = form1_->height();
    const float windowWidth = form1_->width();
    // Every object's fall is worked out before anything moves, so that the knock-out picture is
    // read first: one that cannot be read leaves the window as the last tick left it.
    std::array<Fall, 3> falls;
    bool knockOut = false;
    std::size_t n = 0;
    for (tk::Image* p : {I4, I5, I6}) {
        if (!p)
            continue;
        Fall& fall = falls[n++];
        fall.object = p;
        fall.left = p->left();
        fall.top = p->top() + 20;
        if (fall.top > windowHeight) {
            fall.wrapped = true;
            fall.left = host_.randomFraction() * windowWidth;
            fall.top = -p->height();
        }
        // Strict on every side, each sum in single precision: touching edges do not count.
        fall.dodge = p != I6;
        const float pBottom = fall.top + p->height();
        const float petBottom = Image1->top() + Image1->height();
        bool across = pBottom > Image1->top() && petBottom > fall.top;
        if (fall.dodge && rules_.hitBandTwips > 0) {
            const float bandEdge = pBottom - rules_.hitBandTwips;
            across = pBottom > Image1->top() && bandEdge < Image1->top();
        }
        const float pRight = fall.left + p->width();
        const float petRight = Image1->left() + Image1->width();
        fall.hit = across && pRight > Image1->left() && petRight > fall.left;
        knockOut = knockOut || (fall.hit && fall.dodge);
    }
    const tk::Picture knockedOut = knockOut ? picture("d2.bmp") : tk::Picture();

    for (std::size_t i = 0; i < n; ++i) {
        const Fall& fall = falls[i];
        if (fall.wrapped)
            fall.object->setLeft(fall.left);
        fall.object->setTop(fall.top);
        if (!fall.hit)
            continue;
        if (fall.dodge) {
            // Knocked out: the pet and the falling stop; the buttons come back.
            Timer1->setEnabled(false);
            Timer3->setEnabled(false);
            Image1->setPicture(knockedOut);
            enableGameButtons(true);
        } else {
            // Caught: the pet runs four times as fast, with a beep on every tick of the catch.
            Timer1->setIntervalMs(kRunningMs);
            host_.beep();
        }
    }
}

void Form1::Timer4_Timer() {
    // "Ходить" first: it reads the sun, which, missing, leaves the game's buttons as they were.
    B_Go_Click();
    enableGameButtons(true);
    Timer4->setEnabled(false);
}

void Form1::Lives_Click(tk::Image& icon) {
    if (Lives <= 0)
        return;
    Lives = Lives - 1;
    icon.setVisible(false);
    resetFallingObjects();
    State = "B";
    Timer1->setEnabled(true);
    Timer1->setIntervalMs(kRebornMs);
}

} // namespace game
