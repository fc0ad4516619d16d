// The host of the real programs: Qt's preparation, the system beep, dialogs for failures, and
// the clock on real time.
#pragma once

#include <memory>

#include "RealClock.h"
#include "toolkit/Host.h"

class QMessageBox;

namespace tk {

class QtHost : public Host {
public:
    // How the programs want Qt set up; called before the application object is made.
    // `platformThemeNamed`: the player named a platform theme with -platformtheme.
    static void prepareQt(bool platformThemeNamed = false);

    // The dialog that tells a failure on a desktop: the message whole, a path too long for one
    // line wrapped at the dialog's edge instead of cut off there.
    static std::unique_ptr<QMessageBox> failureDialog(const std::string& message);

    // The clock's alarm from `openAlarm`: the kernel's timerfd but in the clock's own test.
    explicit QtHost(RealClock::AlarmOpener openAlarm = RealClock::openTimerfd);

    Clock& clock() override { return clock_; }
    void beep() override;
    std::string programFolder() const override;

protected:
    void report(const std::string& message) override;
    void quit(int status) override;

private:
    RealClock clock_;
};

} // namespace tk
