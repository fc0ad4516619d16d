// The start of a program: where the command line and the choice of platform meet
// the application, its Qt host, the run of the game and the event loop.
#include "RunProgram.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "PlatformChoice.h"
#include "QtHost.h"
#include "RuntimeFolder.h"
#include "ScaleFactors.h"
#include "Stderr.h"
#include "WindowIcon.h"
#include "X11Class.h"
#include "toolkit/Paths.h"
#include "toolkit/Program.h"
#include "toolkit/Run.h"
#include "toolkit/Words.h"
#include "translations/Translations.h"

namespace tk {

namespace {} // namespace

int runProgram(int argc, char** argv, const About& about, const std::function<std::unique_ptr<Program>(Run&)>& make) {
    detail::writeQtMessagesAsLines();            // before anything of Qt's can speak
    loadTranslation(detail::kTranslationFolder); // compiled into the program
    const detail::CommandLine line = detail::readCommandLine(argc, argv);
    if (const auto status = detail::answerCommandLine(line, about))
        return *status;
    if (const auto refusal = detail::scaleRefusal()) {
        detail::writeLine(about.name + ": " + *refusal);
        return 2;
    }
    detail::Start start = detail::startFrom(line, about);
    const std::string openable = detail::chosenPlatforms(start);
    if (openable.empty()) {
        detail::writeLine(detail::noWindowLine(start, nullptr));
        return 1;
    }
    // The game names the platforms only where the player named none.
    std::string platforms = start.chosenBy.empty() ? openable : "";

    // Qt's command line: the player's, after the game's choice of platform where the player made
    // none. Qt keeps pointers into it for the application's life.
    static char platformOption[] = "-platform";
    std::vector<char*> qtArguments{argv[0]};
    if (!platforms.empty())
        qtArguments.insert(qtArguments.end(), {platformOption, platforms.data()});
    // The icon options are the game's to read, with its own picture loader, once the application exists.
    for (int i = 1; i < argc; ++i)
        if (std::find(line.iconArguments.begin(), line.iconArguments.end(), i) == line.iconArguments.end())
            qtArguments.push_back(argv[i]);
    int qtCount = static_cast<int>(qtArguments.size());
    qtArguments.push_back(nullptr);

    QtHost::prepareQt(line.platformTheme);
    detail::makeRuntimeFolderIfNone(); // after the Wayland probe, which looks in the environment's own
    detail::holdPlatformMessages(start);
    QApplication app(qtCount, qtArguments.data());
    detail::passOnPlatformMessages();
    // The failure dialog's button in the same language, where Debian's qt6-translations-l10n is.
    QTranslator qtWords;
    if (!loadedLanguage().empty() && qtWords.load(QStringLiteral("qtbase_") + QString::fromStdString(loadedLanguage()),
                                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtWords);
    if (start.x)
        detail::letGo(*start.x); // Qt holds its own now
    // What Qt made of the scale, however it was set, before any window is shown at it.
    if (const auto refusal = detail::screenScaleRefusal()) {
        detail::writeLine(about.name + ": " + *refusal);
        return 2;
    }
    if (line.windowIcon)
        if (const auto refusal = detail::useWindowIcon(about.name, line.windowIcon->first, line.windowIcon->second)) {
            detail::writeLine(*refusal);
            return 2;
        }

    QCoreApplication::setApplicationVersion(QString::fromStdString(about.version));
    QGuiApplication::setDesktopFileName(QString::fromStdString(about.desktopId));
    QCoreApplication::setApplicationName(QStringLiteral("Mimzel")); // as screen readers say it
    detail::classWindowsAs(about.desktopId);

    QtHost host;
    Run run(host);
    std::unique_ptr<Program> program;
    run.handle([&] {
        program = make(run);
        program->start();
    });
    if (run.ended())
        return run.exitStatus();
    const int status = app.exec();
    return run.ended() ? run.exitStatus() : status;
}

} // namespace tk
