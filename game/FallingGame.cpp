// The falling-objects game: dodge the clock and the padlock, catch the target, 20 seconds long,
// with three lives that hatch the pet again.
#include "game/Distances.h"
#include "game/Form1.h"
#include "game/Rhythms.h"

#include <array>

#include "toolkit/Host.h"
#include "toolkit/Run.h"

namespace game {

void Form1::resetFallingObjects() {
    // Each at its own height above the window; their lefts stay.
    if (I4)
        I4->setTop(kClockStartTwips);
    if (I5)
        I5->setTop(kPadlockStartTwips);
    if (I6)
        I6->setTop(kTargetStartTwips);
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

// Where one falling object lands on this tick.
struct Landing {
    tk::Image* object = nullptr;
    tk::Twips left = 0, top = 0;
    bool wrapped = false; // fell out of the window and starts again above it
};

// Whether an object at this place meets the pet. Strict on every side, each sum in single
// precision: touching edges do not count. The clock and the padlock may hit with their lower band
// only.
bool meets(const tk::Image& p, tk::Twips left, tk::Twips top, bool dodge, const tk::Image& pet, tk::Twips band) {
    const float pBottom = top + p.height();
    const float petBottom = pet.top() + pet.height();
    bool across = pBottom > pet.top() && petBottom > top;
    if (dodge && band > 0) {
        const float bandEdge = pBottom - band;
        across = pBottom > pet.top() && bandEdge < pet.top();
    }
    const float pRight = left + p.width();
    const float petRight = pet.left() + pet.width();
    return across && pRight > pet.left() && petRight > left;
}

} // namespace

void Form1::Timer3_Timer() {
    const float windowHeight = form1_->height();
    const float windowWidth = form1_->width();
    std::array<Landing, 3> landings;
    std::size_t n = 0;
    for (tk::Image* p : {I4, I5, I6}) {
        if (!p)
            continue;
        Landing& to = landings[n++];
        to.object = p;
        to.left = p->left();
        to.top = p->top() + kFallStepTwips;
        if (to.top > windowHeight) {
            to.wrapped = true;
            to.left = run_.host().randomFraction() * windowWidth;
            to.top = -p->height();
        }
    }
    // The knock-out picture is read before anything moves: one that cannot be read leaves the
    // window as the last tick left it. Nothing before the first knock-out changes the pet, so the
    // pet as it stands now tells whether there is one.
    bool knockOut = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Landing& to = landings[i];
        knockOut =
            knockOut || (to.object != I6 && meets(*to.object, to.left, to.top, true, *Image1, rules_.hitBandTwips));
    }
    const tk::Picture knockedOut = knockOut ? picture("d2.bmp") : tk::Picture();

    for (std::size_t i = 0; i < n; ++i) {
        tk::Image* p = landings[i].object;
        if (landings[i].wrapped)
            p->setLeft(landings[i].left);
        p->setTop(landings[i].top);
        // Each object meets the pet as the objects before it left it: a knock-out's picture may
        // have changed its size.
        const bool dodge = p != I6;
        if (!meets(*p, p->left(), p->top(), dodge, *Image1, rules_.hitBandTwips))
            continue;
        if (dodge) {
            // Knocked out: the pet and the falling stop; the buttons come back.
            Timer1->setEnabled(false);
            Timer3->setEnabled(false);
            Image1->setPicture(knockedOut);
            enableGameButtons(true);
        } else {
            // Caught: the pet runs four times as fast, with a beep on every tick of the catch.
            Timer1->setIntervalMs(kRunningMs);
            run_.host().beep();
        }
    }
}

void Form1::Timer4_Timer() {
    // The buttons come back and the time limit stops before "Ходить" reads the sun: a sun that
    // cannot be read ends the program with the buttons enabled and the game's clock off.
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
    Timer1->setIntervalMs(kRebornMs);
}

} // namespace game
