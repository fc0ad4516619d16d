// The robot companion: it walks in from the left, meets the pet, and walks back out.
#include "game/Distances.h"
#include "game/Form1.h"

namespace game {

void Form1::B_robot_Click() {
    RobotStep = RobotSpeed;
    if (rules_.robotTripStartsAt)
        Im_robot->setLeft(*rules_.robotTripStartsAt);
    Im_robot->setVisible(true);
    Timer2->setEnabled(true);
}

void Form1::Timer2_Timer() {
    // Meeting: on every tick, whichever way the robot walks. Each sum is single precision.
    if (rules_.robotMeeting == RobotMeeting::CentreStartsVisit) {
        const float centre = Im_robot->left() + Im_robot->width() / 2;
        if (centre >= Image1->left()) {
            RobotStep = -RobotSpeed;
            State = "F";
        }
    } else {
        const float rightEdge = Im_robot->left() + Im_robot->width();
        if (rightEdge >= Image1->left())
            RobotStep = -RobotSpeed;
    }
    RobotFrame = RobotFrame + 1;
    if (RobotFrame >= 3)
        RobotFrame = 1;
    // The step's picture first: one that cannot be read leaves the robot where it stood.
    const tk::Picture next = robotFrame();
    // Out of the window: it stops, but this tick still takes its step.
    if (Im_robot->left() < kRobotGoneTwips) {
        Timer2->setEnabled(false);
        if (rules_.robotParksAt)
            Im_robot->setLeft(*rules_.robotParksAt);
    }
    Im_robot->setLeft(Im_robot->left() + static_cast<float>(RobotStep));
    Im_robot->setPicture(next);
}

tk::Picture Form1::robotFrame() const {
    const bool left = RobotStep < 0;
    if (rules_.robotPictures == RobotPictures::LoadedAtStart) {
        const int item = (left ? 1 : 3) + (RobotFrame == 2 ? 1 : 0);
        return RobotPics[static_cast<std::size_t>(item - 1)];
    }
    return picture(std::string(left ? "FL" : "FR") + (RobotFrame == 2 ? "2" : "1") + ".bmp");
}

} // namespace game
