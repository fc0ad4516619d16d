// The host of the real programs: Qt's precise timers, the system beep, dialogs for failures.
#pragma once

#include <QTimer>

#include <map>
#include <memory>

#include "Host.h"

namespace tk {

class QtClock : public Clock {
public:
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;
    void forget(Timer& timer) override;
    void stopAll() override;

private:
    std::map<Timer*, std::unique_ptr<QTimer>> timers_;
    bool stopped_ = false;
};

// The folder of the program that a symbolic link such as /proc/self/exe points to, as the file
// system's bytes; a Failure with its own message where the link cannot be read.
std::string programFolderOf(const std::string& link);

class QtHost : public Host {
public:
    Clock& clock() override { return clock_; }
    void beep() override;
    std::string programFolder() const override;

protected:
    void report(const std::string& message) override;
    void quit(int status) override;

private:
    QtClock clock_;
};

} // namespace tk
