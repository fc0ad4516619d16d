// The game frame: start-up, the binding of events, the tick dispatcher and the Exit button.
#include "game/Form1.h"
#include "game/AssetFolder.h"
#include "game/Rhythms.h"

#include <type_traits>

#include "toolkit/Host.h"

namespace game {

// Turns an edition's layout and rules into a running game. One table of controls drives the
// constructor's three steps: holding pointers to the controls, checking that the layout is
// complete, and binding events. Showing the window then runs Load, which finds the controls again
// and resets the game state. From there each Timer1 tick looks up the handler for State and runs
// it; clicks and handlers steer the game mostly by changing State, which takes effect on the next
// tick.
Form1::Form1(tk::Host& host, Edition edition)
    : host_(host), name_(std::move(edition.name)), rules_(std::move(edition.rules)),
      form1_(std::make_unique<tk::Window>(host, std::move(edition.form1))) {
    findControls();
    requireControls();
    bindEvents();
}

Form1::~Form1() = default;

// clang-format off
const std::vector<Form1::ControlEntry>& Form1::controlTable() {
    // Built once and shared by every Form1. Fields left out of a row keep the defaults of
    // ControlEntry, and {} as the member means no pointer is held. B_eat has no handler at all, so
    // it reacts only under buttonsOnlySetState.
    static const std::vector<ControlEntry> table = {
        // name        member                 event                   bound if                  sets  every layout / needed by
        // The main tick, hatching and walking, and the way out.
        {"Timer1",     &Controls::Timer1,     &Form1::Timer1_Timer,   nullptr,                  0,    true},
        {"Image1",     &Controls::Image1,     &Form1::Image1_Click,   &Rules::petClickRevives,  0,    true},
        {"Image2",     &Controls::Image2,     nullptr,                nullptr,                  0,    true},
        {"Image3",     &Controls::Image3,     nullptr,                nullptr,                  0,    true},
        {"Command1",   {},                    &Form1::Command1_Click},
        // Eating.
        {"Im_food",    &Controls::Im_food,    nullptr,                nullptr,                  0,    false, {"B_food", "B_eat"}},
        {"B_food",     {},                    &Form1::B_food_Click},
        {"B_eat",      {},                    nullptr,                nullptr,                  'E'},
        // The robot and its friends' visit.
        {"Timer2",     &Controls::Timer2,     &Form1::Timer2_Timer,   nullptr,                  0,    false, {"B_robot"}},
        {"Im_robot",   &Controls::Im_robot,   nullptr,                nullptr,                  0,    false, {"B_robot", "Timer2"}},
        {"ImageList1", &Controls::ImageList1},
        {"B_robot",    {},                    &Form1::B_robot_Click},
        // The falling-objects game and its lives.
        {"Timer3",     &Controls::Timer3,     &Form1::Timer3_Timer,   nullptr,                  0,    false, {"B_play"}},
        {"Timer4",     &Controls::Timer4,     &Form1::Timer4_Timer},
        {"I4",         &Controls::I4},
        {"I5",         &Controls::I5},
        {"I6",         &Controls::I6},
        {"Image4",     &Controls::Image4,     &Form1::Image4_Click},
        {"Image5",     &Controls::Image5,     &Form1::Image5_Click},
        {"Image6",     &Controls::Image6,     &Form1::Image6_Click},
        {"B_play",     {},                    &Form1::B_play_Click},
        // The sky, and the buttons that change it.
        {"Im_sun",     &Controls::Im_sun,     nullptr,                nullptr,                  0,    false, {"Timer4", "B_Go"}, true},
        {"B_Go",       {},                    &Form1::B_Go_Click,     nullptr,                  'G'},
        {"B_Sleep",    {},                    &Form1::B_Sleep_Click,  nullptr,                  'S'},
        // The vitals.
        {"Timer5",     &Controls::Timer5,     &Form1::Timer5_Timer},
        {"Slider1",    &Controls::Slider1,    nullptr,                nullptr,                  0,    false, {"Timer5"}},
        {"Slider2",    &Controls::Slider2,    nullptr,                nullptr,                  0,    false, {"Timer5"}},
        // Death and medicine.
        {"B_death",    {},                    &Form1::B_death_Click,  nullptr,                  'D'},
        {"B_med",      {},                    &Form1::B_med_Click},
    };
    return table;
}
// clang-format on

namespace {

// The control of a name, of the kind its member holds.
tk::Timer* found(const tk::Window& w, const char* name, tk::Timer*) { return w.findTimer(name); }
tk::Image* found(const tk::Window& w, const char* name, tk::Image*) { return w.findImage(name); }
tk::Slider* found(const tk::Window& w, const char* name, tk::Slider*) { return w.findSlider(name); }
tk::ImageList* found(const tk::Window& w, const char* name, tk::ImageList*) { return w.findImageList(name); }

// Asks for each kind that can have a row in the table; labels, shapes and lines are not looked
// for.
bool has(const tk::Window& w, const std::string& name) {
    return w.findImage(name) || w.findButton(name) || w.findTimer(name) || w.findSlider(name) || w.findImageList(name);
}

} // namespace

void Form1::findControls() {
    const tk::Window& w = *form1_;
    Controls& controls = *this;
    for (const ControlEntry& row : controlTable())
        std::visit(
            [&](auto member) {
                // A row without a member holds monostate, which cannot be used as a member
                // pointer, so this branch is dropped at compile time for it. The old pointer is
                // passed only for its type, which picks the overload of found.
                if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                    controls.*member = found(w, row.name, controls.*member);
            },
            row.member);
}

// Runs in the constructor, so an incomplete layout throws before any window is shown. A layout
// with B_play but no Timer3 fails with "the layout has no Timer3, which B_play needs".
void Form1::requireControls() const {
    const tk::Window& w = *form1_;
    // Where the buttons only set a state, or "Ходить" only walks, nothing shows the sun.
    const bool underTheSky = !rules_.buttonsOnlySetState && !rules_.goButtonOnlyWalks;
    for (const ControlEntry& row : controlTable()) {
        if (has(w, row.name))
            continue;
        if (row.everyLayout)
            throw tk::Failure(name_ + ": the layout has no " + row.name);
        // Spares Im_sun: with goButtonOnlyWalks, a layout that has B_Go but no sun is accepted.
        if (row.onlyUnderTheSky && !underTheSky)
            continue;
        // One needer present in the layout is enough to make the control required.
        for (const char* needer : row.neededBy)
            if (has(w, needer))
                throw tk::Failure(name_ + ": the layout has no " + row.name + ", which " + needer + " needs");
    }
}

void Form1::bindEvents() {
    tk::Window& w = *form1_;
    // The pointers must be fresh before Form_Load runs, since it already uses ImageList1.
    w.onLoad = [this] {
        findControls();
        Form_Load();
    };
    if (rules_.arrowKeys)
        w.onKeyDown = [this](int key) { Form_KeyDown(key); };
    w.onClosedByFrame = [this] { host_.endProgram(); };

    // Each control that the layout has gets its handler: a timer once, since the timers stay the
    // same at every Load, and a click by its control's name.
    for (const ControlEntry& row : controlTable()) {
        if (tk::Timer* timer = w.findTimer(row.name)) {
            if (row.event)
                timer->onTimer = [this, handler = row.event] { (this->*handler)(); };
            continue;
        }
        // Sliders and image lists have rows so that they are found and checked, but they get no
        // click.
        if (!w.findButton(row.name) && !w.findImage(row.name))
            continue;
        // Tested before the row's event, so the state replaces the handler: B_Go then sets "G"
        // without running B_Go_Click. Rows without a setsState, such as B_food, fall through and
        // keep their handler.
        if (rules_.buttonsOnlySetState && row.setsState) {
            // The oldest editions: a button is a state, nothing more.
            w.onClick(row.name, [this, state = std::string(1, row.setsState)] { State = state; });
            continue;
        }
        // boundIf points to a bool in Rules; with petClickRevives false, Image1 gets no click.
        // Calling through a member pointer still dispatches virtually, so a derived edition's
        // B_play_Click is the one that runs.
        if (row.event && (!row.boundIf || rules_.*row.boundIf))
            w.onClick(row.name, [this, handler = row.event] { (this->*handler)(); });
    }
}

// Table handlers take no argument, so each life has a wrapper that passes its own icon for
// Lives_Click to hide.
void Form1::Image4_Click() { Lives_Click(*Image4); }
void Form1::Image5_Click() { Lives_Click(*Image5); }
void Form1::Image6_Click() { Lives_Click(*Image6); }

void Form1::start() { form1_->show(); }

// Runs at every Load, so showing an unloaded window again starts over with three lives and State
// "B", which hatches the pet on the next tick that knows "B".
void Form1::Form_Load() {
    Speed = 100;
    Step = -Speed;
    Lives = 3;
    RobotSpeed = 100;
    RobotStep = Speed;
    State = "B";
    // Must come before the pictures below are loaded, because picture() puts BasePath in front of
    // each file name.
    BasePath = assetFolder(host_.programFolder());
    if (rules_.robotPictures == RobotPictures::LoadedAtStart && ImageList1) {
        int item = 0;
        for (const char* file : {"_FL1.bmp", "_FL2.bmp", "_FR1.bmp", "_FR2.bmp"}) {
            const int added = ImageList1->add(picture(file));
            // The slot in RobotPics counts from 0 whatever index the list gave the picture, so
            // slots 0 and 1 hold the FL pictures and 2 and 3 the FR ones.
            RobotPics[static_cast<std::size_t>(item++)] = ImageList1->picture(added);
        }
    }
    if (rules_.vitals) {
        Satiety = 100;
        Vigor = 100;
    }
    // Eat looks its food up by FoodKind, which is otherwise set by a choice in the food window.
    if (!rules_.onlyFood.empty())
        FoodKind = rules_.onlyFood;
}

namespace {

// An intervalMs of 0 means that the dispatcher leaves Timer1's interval alone.
struct StateRow {
    char code;
    int intervalMs;
    void (Form1::*handler)();
};

} // namespace

void Form1::Timer1_Timer() {
    // The state codes with their handlers; "B" and "G" set the main tick's interval first. Each
    // code stands once, so the order of the search changes nothing.
    static constexpr StateRow kStates[] = {
        {'B', kHatchingMs, &Form1::Birth},
        {'G', kWalkingMs, &Form1::Go},
        {'E', 0, &Form1::Eat},
        {'S', 0, &Form1::Sleep},
        {'D', 0, &Form1::Death},
        {'P', 0, &Form1::Go},
        {'M', 0, &Form1::med},
        {'F', 0, &Form1::frends},
        {'W', 0, &Form1::WontsEat},
    };
    // An empty or longer State, or a code this edition does not list, makes the tick do nothing.
    // The size test also guards the State[0] reads below.
    if (State.size() != 1 || rules_.states.find(State[0]) == std::string::npos)
        return;
    for (const StateRow& row : kStates) {
        if (row.code != State[0])
            continue;
        // Set before the handler, so that the handler can still choose another interval. "P"
        // shares Go with "G" but has 0 here, so the kRunningMs set by catching the target is not
        // overwritten on the next tick.
        if (row.intervalMs != 0)
            Timer1->setIntervalMs(row.intervalMs);
        (this->*row.handler)();
        // The handler may have changed State, which the loop compares again for each row; going on
        // could run a second handler in the same tick.
        return;
    }
}

// The counter is the caller's own, Frame for Eat and FriendsFrame for frends. Both add 1 before
// using it, so 0 makes the next run begin at frame 1.
void Form1::walkOn(int& counter) {
    State = "G";
    counter = 0;
    Timer1->setIntervalMs(kWalkingMs);
}

void Form1::Command1_Click() { host_.endProgram(); }

// Joined without a separator, so BasePath has to end with one.
tk::Picture Form1::picture(const std::string& file) const { return tk::loadPicture(BasePath + file); }

void Form1::show(tk::Image& image, const std::string& file) const { image.setPicture(picture(file)); }

// Im_sun is used without a null test and relies on requireControls. A skyIconFolder replaces
// BasePath altogether and, unlike it, gets its separator here.
void Form1::showSky(const std::string& file) const {
    if (rules_.skyIconFolder.empty())
        show(*Im_sun, file);
    else
        Im_sun->setPicture(tk::loadPicture(rules_.skyIconFolder + kSeparator + file));
}

} // namespace game
