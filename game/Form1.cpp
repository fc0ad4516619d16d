// The game frame: start-up, the binding of events, the tick dispatcher and the Exit button.
#include "game/Form1.h"
#include "game/Rhythms.h"

#include <vector>

#include "toolkit/Host.h"
#include "toolkit/Words.h"

namespace game {

std::string assetFolder(const std::string& programFolder) {
    // Back from the end to the last separator: the parent folder, separator included. At the
    // root the path already ends in one and is its own asset folder.
    std::size_t i = programFolder.size();
    while (i > 0 && programFolder[i - 1] != kSeparator)
        --i;
    return programFolder.substr(0, i);
}

Form1::Form1(tk::Host& host, Edition edition)
    : host_(host), name_(std::move(edition.name)), rules_(std::move(edition.rules)),
      form1_(std::make_unique<tk::Window>(host, std::move(edition.form1))) {
    findControls();
    requireControls();
    bindEvents();
}

Form1::~Form1() = default;

void Form1::findControls() {
    const tk::Window& w = *form1_;
    Timer1 = w.findTimer("Timer1");
    Timer2 = w.findTimer("Timer2");
    Timer3 = w.findTimer("Timer3");
    Timer4 = w.findTimer("Timer4");
    Timer5 = w.findTimer("Timer5");
    Image1 = w.findImage("Image1");
    Image2 = w.findImage("Image2");
    Image3 = w.findImage("Image3");
    Image4 = w.findImage("Image4");
    Image5 = w.findImage("Image5");
    Image6 = w.findImage("Image6");
    Im_sun = w.findImage("Im_sun");
    Im_robot = w.findImage("Im_robot");
    Im_food = w.findImage("Im_food");
    I4 = w.findImage("I4");
    I5 = w.findImage("I5");
    I6 = w.findImage("I6");
    Slider1 = w.findSlider("Slider1");
    Slider2 = w.findSlider("Slider2");
    ImageList1 = w.findImageList("ImageList1");
}

namespace {

// What a behaviour's handlers use without asking: a layout that has the first control must have
// the others.
struct Needs {
    const char* control;
    std::vector<const char*> needs;
};

} // namespace

void Form1::requireControls() const {
    const tk::Window& w = *form1_;
    const auto has = [&w](const std::string& name) {
        return w.findImage(name) || w.findButton(name) || w.findTimer(name) || w.findSlider(name) ||
               w.findImageList(name);
    };
    const bool goShowsSky = !rules_.buttonsOnlySetState && !rules_.goButtonOnlyWalks;
    // clang-format off
    const Needs needs[] = {
        {nullptr, {"Timer1", "Image1", "Image2", "Image3"}}, // the main tick, hatching and walking
        {"B_food", {"Im_food"}},
        {"B_eat", {"Im_food"}},
        {"B_robot", {"Timer2", "Im_robot"}},
        {"Timer2", {"Im_robot"}},
        {"B_play", {"Timer3"}},
        {"Timer4", goShowsSky ? std::vector<const char*>{"Im_sun"} : std::vector<const char*>{}},
        {"B_Go", goShowsSky ? std::vector<const char*>{"Im_sun"} : std::vector<const char*>{}},
        {"Timer5", {"Slider1", "Slider2"}},
    };
    // clang-format on
    for (const Needs& n : needs) {
        if (n.control && !has(n.control))
            continue;
        for (const char* needed : n.needs)
            if (!has(needed))
                throw tk::Failure(
                    n.control ? tk::filledIn(tk::translated("Failure", "%1: the layout has no %2, which %3 needs"),
                                             {name_, needed, n.control})
                              : tk::filledIn(tk::translated("Failure", "%1: the layout has no %2"), {name_, needed}));
    }
}

void Form1::bindEvents() {
    tk::Window& w = *form1_;
    w.onLoad = [this] {
        findControls();
        Form_Load();
    };
    if (rules_.arrowKeys)
        w.onKeyDown = [this](int key) { Form_KeyDown(key); };
    w.onClosedByFrame = [this] { host_.endProgram(); };

    // Each timer that the layout has ticks its handler, bound once: the timers stay the same at
    // every Load.
    const auto tick = [&](const char* name, void (Form1::*handler)()) {
        if (tk::Timer* timer = w.findTimer(name))
            timer->onTimer = [this, handler] { (this->*handler)(); };
    };
    tick("Timer1", &Form1::Timer1_Timer);
    tick("Timer2", &Form1::Timer2_Timer);
    tick("Timer3", &Form1::Timer3_Timer);
    tick("Timer4", &Form1::Timer4_Timer);
    tick("Timer5", &Form1::Timer5_Timer);

    // Each control that the layout has gets its handler.
    const auto bind = [&](const char* control, void (Form1::*handler)()) {
        if (w.findButton(control) || w.findImage(control))
            w.onClick(control, [this, handler] { (this->*handler)(); });
    };
    bind("Command1", &Form1::Command1_Click);
    bind("B_food", &Form1::B_food_Click);
    bind("B_robot", &Form1::B_robot_Click);
    bind("B_play", &Form1::B_play_Click);
    bind("B_med", &Form1::B_med_Click);
    if (rules_.petClickRevives)
        bind("Image1", &Form1::Image1_Click);
    if (rules_.buttonsOnlySetState) {
        // The oldest editions: a button is a state, nothing more.
        for (const auto& [control, code] : {std::pair{"B_Go", "G"}, {"B_Sleep", "S"}, {"B_death", "D"}, {"B_eat", "E"}})
            if (w.findButton(control))
                w.onClick(control, [this, state = std::string(code)] { State = state; });
    } else {
        bind("B_Go", rules_.goButtonOnlyWalks ? &Form1::walkAgain : &Form1::B_Go_Click);
        bind("B_Sleep", &Form1::B_Sleep_Click);
        bind("B_death", &Form1::B_death_Click);
    }
    for (const char* lives : {"Image4", "Image5", "Image6"})
        if (w.findImage(lives))
            w.onClick(lives, [this, lives] { Lives_Click(form1_->image(lives)); });
}

void Form1::start() { form1_->show(); }

void Form1::Form_Load() {
    Speed = 100;
    Step = -Speed;
    Lives = 3;
    RobotSpeed = 100;
    RobotStep = Speed;
    State = "B";
    BasePath = assetFolder(host_.programFolder());
    if (rules_.robotPictures == RobotPictures::LoadedAtStart && ImageList1) {
        int item = 0;
        for (const char* file : {"_FL1.bmp", "_FL2.bmp", "_FR1.bmp", "_FR2.bmp"}) {
            const int added = ImageList1->add(picture(file));
            RobotPics[static_cast<std::size_t>(item++)] = ImageList1->picture(added);
        }
    }
    if (rules_.vitals) {
        Satiety = 100;
        Vigor = 100;
    }
    if (!rules_.onlyFood.empty())
        FoodKind = rules_.onlyFood;
}

namespace {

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
    if (State.size() != 1 || rules_.states.find(State[0]) == std::string::npos)
        return;
    for (const StateRow& row : kStates) {
        if (row.code != State[0])
            continue;
        if (row.intervalMs != 0)
            Timer1->setIntervalMs(row.intervalMs);
        (this->*row.handler)();
        return;
    }
}

void Form1::walkOn(int& counter) {
    State = "G";
    counter = 0;
    Timer1->setIntervalMs(kWalkingMs);
}

void Form1::Command1_Click() { host_.endProgram(); }

tk::Picture Form1::picture(const std::string& file) const { return tk::loadPicture(BasePath + file); }

void Form1::show(tk::Image& image, const std::string& file) const { image.setPicture(picture(file)); }

void Form1::showSky(const std::string& file) const {
    if (rules_.skyIconFolder.empty())
        show(*Im_sun, file);
    else
        Im_sun->setPicture(tk::loadPicture(rules_.skyIconFolder + kSeparator + file));
}

} // namespace game
