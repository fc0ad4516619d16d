// Running an edition as a real program: the application, its Qt host, and the event loop.
#include "Program.h"

#include <QApplication>

#include "QtHost.h"

namespace tk {

int runProgram(int argc, char** argv, const std::function<std::unique_ptr<Program>(Host&)>& make) {
    QtHost::prepareQt();
    QApplication app(argc, argv);
    QtHost host;
    std::unique_ptr<Program> program;
    host.handle([&] {
        program = make(host);
        program->start();
    });
    if (host.ended())
        return host.exitStatus();
    const int status = app.exec();
    return host.ended() ? host.exitStatus() : status;
}

} // namespace tk
