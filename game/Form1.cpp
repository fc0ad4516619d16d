// The game frame: the table of controls, start-up, the binding of events, the buttons a game
// disables, the tick dispatcher and the Exit button.
#include "game/Form1.h"
#include "game/AssetFolder.h"
#include "game/Rhythms.h"

#include <type_traits>

#include "toolkit/Host.h"
#include "toolkit/Run.h"
#include "toolkit/Words.h"

namespace game {

// Connects one window to the game's handlers through a single table of controls, then runs the pet
// as a state machine. Construction looks the controls up, refuses a layout that lacks a needed
// one, and only then binds events. When the window loads, the members are looked up again and
// Form_Load() resets the game. From then on buttons and handlers write State, and each Timer1 tick
// reads it to choose what the pet does.
Form1::Form1(tk::Run& run, Edition edition)
    : run_(run), name_(std::move(edition.name)), rules_(std::move(edition.rules)),
      form1_(std::make_unique<tk::Window>(run, std::move(edition.form1))) {
    findControls();
    requireControls();
    bindEvents();
}

Form1::~Form1() = default;

namespace {

// "Ходить" shows the sun (and the end of a game, which runs it, too) unless the buttons only set a
// state or "Ходить" only walks.
bool goShowsTheSun(const Rules& r) { return !r.buttonsOnlySetState && !r.goButtonOnlyWalks; }

} // namespace

// One row drives lookup, the layout check, event binding and the buttons a game disables, so a new
// control is added here. The table is shared by every Form1 and therefore holds member pointers,
// not controls. A row without neededBy is optional: a layout may lack I4, and its member then
// stays null. Im_food is required only beside B_food or B_eat.
const std::vector<Form1::ControlEntry>& Form1::controlTable() {
    static const std::vector<ControlEntry> table = {
        // The main tick, hatching and walking, and the way out.
        {.name = "Timer1", .member = &Controls::Timer1, .event = &Form1::Timer1_Timer, .neededBy = {kTheGame}},
        {.name = "Image1",
         .member = &Controls::Image1,
         .event = &Form1::Image1_Click,
         .boundIf = &Rules::petClickRevives,
         .neededBy = {kTheGame}},
        {.name = "Image2", .member = &Controls::Image2, .neededBy = {kTheGame}},
        {.name = "Image3", .member = &Controls::Image3, .neededBy = {kTheGame}},
        {.name = "Command1", .event = &Form1::Command1_Click, .disabledDuringGame = true},
        // Eating.
        {.name = "Im_food", .member = &Controls::Im_food, .neededBy = {{"B_food"}, {"B_eat"}}},
        {.name = "B_food", .event = &Form1::B_food_Click, .disabledDuringGame = true},
        {.name = "B_eat", .setsState = 'E'},
        // The robot and its friends' visit.
        {.name = "Timer2", .member = &Controls::Timer2, .event = &Form1::Timer2_Timer, .neededBy = {{"B_robot"}}},
        {.name = "Im_robot", .member = &Controls::Im_robot, .neededBy = {{"B_robot"}, {"Timer2"}}},
        {.name = "ImageList1", .member = &Controls::ImageList1},
        {.name = "B_robot", .event = &Form1::B_robot_Click, .disabledDuringGame = true},
        // The falling-objects game and its lives.
        {.name = "Timer3", .member = &Controls::Timer3, .event = &Form1::Timer3_Timer, .neededBy = {{"B_play"}}},
        {.name = "Timer4", .member = &Controls::Timer4, .event = &Form1::Timer4_Timer},
        {.name = "I4", .member = &Controls::I4},
        {.name = "I5", .member = &Controls::I5},
        {.name = "I6", .member = &Controls::I6},
        {.name = "Image4", .member = &Controls::Image4, .event = &Form1::Image4_Click},
        {.name = "Image5", .member = &Controls::Image5, .event = &Form1::Image5_Click},
        {.name = "Image6", .member = &Controls::Image6, .event = &Form1::Image6_Click},
        {.name = "B_play", .event = &Form1::B_play_Click, .disabledDuringGame = true},
        // The sky, and the buttons that change it.
        {.name = "Im_sun",
         .member = &Controls::Im_sun,
         .neededBy = {{"Timer4", goShowsTheSun}, {"B_Go", goShowsTheSun}}},
        {.name = "B_Go", .event = &Form1::B_Go_Click, .setsState = 'G', .disabledDuringGame = true},
        {.name = "B_Sleep", .event = &Form1::B_Sleep_Click, .setsState = 'S', .disabledDuringGame = true},
        // The vitals.
        {.name = "Timer5", .member = &Controls::Timer5, .event = &Form1::Timer5_Timer},
        {.name = "Slider1", .member = &Controls::Slider1, .neededBy = {{"Timer5"}}},
        {.name = "Slider2", .member = &Controls::Slider2, .neededBy = {{"Timer5"}}},
        // Death and medicine.
        {.name = "B_death", .event = &Form1::B_death_Click, .setsState = 'D', .disabledDuringGame = true},
        {.name = "B_med", .event = &Form1::B_med_Click, .disabledDuringGame = true},
    };
    return table;
}

namespace {

// The control of a name, of the kind its member holds.
tk::Timer* found(const tk::Window& w, const char* name, tk::Timer*) { return w.findTimer(name); }
// The unnamed pointer only picks the overload by its type; its value is not read, so passing a
// null member is fine.
tk::Image* found(const tk::Window& w, const char* name, tk::Image*) { return w.findImage(name); }
tk::Slider* found(const tk::Window& w, const char* name, tk::Slider*) { return w.findSlider(name); }
tk::ImageList* found(const tk::Window& w, const char* name, tk::ImageList*) { return w.findImageList(name); }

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
                // Rows without a member hold std::monostate, for which the assignment would not
                // compile; their controls are reached by name alone.
                if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                    controls.*member = found(w, row.name, controls.*member);
            },
            row.member);
}

void Form1::requireControls() const {
    const tk::Window& w = *form1_;
    for (const ControlEntry& row : controlTable()) {
        if (has(w, row.name))
            continue;
        // A missing control matters only if one of its needers applies. With Im_sun absent and
        // B_Go present, the layout is refused if goShowsTheSun() holds, but accepted if
        // buttonsOnlySetState is set.
        for (const Needer& needer : row.neededBy) {
            if (needer.where && !needer.where(rules_))
                continue;
            // A needer without a control name makes the control required whatever else the layout
            // holds.
            if (!needer.control)
                throw tk::Failure(
                    tk::filledIn(tk::translated("Failure", "%1: the layout has no %2"), {name_, row.name}));
            if (has(w, needer.control))
                throw tk::Failure(tk::filledIn(tk::translated("Failure", "%1: the layout has no %2, which %3 needs"),
                                               {name_, row.name, needer.control}));
        }
    }
}

void Form1::bindEvents() {
    tk::Window& w = *form1_;
    // The lookup comes first because Form_Load() already uses ImageList1. The handlers bound here
    // capture this, so the Form1 must stay at its address while the window can call them.
    w.onLoad = [this] {
        findControls();
        Form_Load();
    };
    if (rules_.arrowKeys)
        w.onKeyDown = [this](int key) { Form_KeyDown(key); };
    w.onClosedByFrame = [this] { run_.endProgram(); };

    // Each control that the layout has gets its handler: a timer once, since the timers stay the
    // same at every Load, and a click by its control's name.
    for (const ControlEntry& row : controlTable()) {
        if (tk::Timer* timer = w.findTimer(row.name)) {
            if (row.event)
                timer->onTimer = [this, handler = row.event] { (this->*handler)(); };
            // A timer takes no click, so its row is finished even when it has no event.
            continue;
        }
        // Sliders, image lists and controls absent from this layout have nothing to click.
        if (!w.findButton(row.name) && !w.findImage(row.name))
            continue;
        // Here B_Go just sets State to "G", and the next Timer1 tick acts on it. A button without
        // a setsState, such as B_food, falls through to its event. B_eat is the reverse: it has no
        // event, so it gets a handler only under this rule.
        if (rules_.buttonsOnlySetState && row.setsState) {
            // The oldest editions: a button is a state, nothing more.
            w.onClick(row.name, [this, state = std::string(1, row.setsState)] { State = state; });
            continue;
        }
        // A null boundIf binds unconditionally; otherwise it points to the flag in Rules that must
        // be true, as petClickRevives must be for Image1.
        if (row.event && (!row.boundIf || rules_.*row.boundIf))
            w.onClick(row.name, [this, handler = row.event] { (this->*handler)(); });
    }
}

void Form1::enableGameButtons(bool enabled) {
    if (!rules_.gameDisablesButtons)
        return;
    // Buttons the layout lacks give null and are passed over, so the same call serves every
    // layout.
    for (const ControlEntry& row : controlTable())
        if (tk::Button* button = row.disabledDuringGame ? form1_->findButton(row.name) : nullptr)
            button->setEnabled(enabled);
}

// The clicked icon is passed on so that Lives_Click() hides that very one; the member must point
// to an image of the layout.
void Form1::Image4_Click() { Lives_Click(*Image4); }
void Form1::Image5_Click() { Lives_Click(*Image5); }
void Form1::Image6_Click() { Lives_Click(*Image6); }

void Form1::start() { form1_->show(); }

// Runs at every load, so whatever must start afresh with the window belongs here rather than in
// the constructor.
void Form1::Form_Load() {
    Speed = 100;
    Step = -Speed;
    Lives = 3;
    RobotSpeed = 100;
    RobotStep = Speed;
    State = "B";
    // Must come before the robot pictures below, since picture() puts BasePath in front of each
    // file name.
    BasePath = assetFolder(run_.host().programFolder());
    if (rules_.robotPictures == RobotPictures::LoadedAtStart && ImageList1) {
        int item = 0;
        // The order fixes the indices: RobotPics[0] and [1] are the FL pictures, [2] and [3] the
        // FR ones. Each is fetched by the index add() returned, so it need not equal item.
        for (const char* file : {"_FL1.bmp", "_FL2.bmp", "_FR1.bmp", "_FR2.bmp"}) {
            const int added = ImageList1->add(picture(file));
            RobotPics[static_cast<std::size_t>(item++)] = ImageList1->picture(added);
        }
    }
    if (rules_.vitals) {
        Satiety = 100;
        Vigor = 100;
    }
    // Eat() compares FoodKind with the kinds in kFoods, so onlyFood has to be one of those to show
    // a meal.
    if (!rules_.onlyFood.empty())
        FoodKind = rules_.onlyFood;
}

namespace {

// An intervalMs of 0 leaves the timer's pace alone. That is why "P" has its own row although it
// also runs Go(): the "G" row would put back kWalkingMs on every tick and undo the kRunningMs a
// caught target sets.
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
    // With states "BG", a State of "E" leaves the pet as it is until State changes.
    if (State.size() != 1 || rules_.states.find(State[0]) == std::string::npos)
        return;
    for (const StateRow& row : kStates) {
        if (row.code != State[0])
            continue;
        // Set before the handler runs, so an interval the handler chooses wins.
        if (row.intervalMs != 0)
            Timer1->setIntervalMs(row.intervalMs);
        (this->*row.handler)();
        // The handler may have changed State, and the loop compares against the live value;
        // searching on could run a second handler in the same tick.
        return;
    }
}

// The counter is the caller's own, zeroed so that its next run starts over. Eating "K" ends at
// Frame 9, which becomes 0; the next meal's first tick raises it to 1, the first row of kMeal.
void Form1::walkOn(int& counter) {
    State = "G";
    counter = 0;
    Timer1->setIntervalMs(kWalkingMs);
}

void Form1::Command1_Click() { run_.endProgram(); }

// BasePath already ends in the separator or is empty, so joining is enough: a program folder
// "/games/bin" gives "/games/", and "d1.bmp" becomes "/games/d1.bmp". Form_Load() must have set it
// first.
tk::Picture Form1::picture(const std::string& file) const { return run_.picture(BasePath + file); }

void Form1::show(tk::Image& image, const std::string& file) const { image.setPicture(picture(file)); }

// A sky icon folder replaces BasePath instead of extending it, and the separator is added here:
// "sky" and "a.ico" give "sky/a.ico". Im_sun must exist in either case.
void Form1::showSky(const std::string& file) const {
    if (rules_.skyIconFolder.empty())
        show(*Im_sun, file);
    else
        Im_sun->setPicture(run_.picture(rules_.skyIconFolder + kSeparator + file));
}

} // namespace game
