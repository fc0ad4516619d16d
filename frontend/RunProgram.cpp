// The start of a program: where the command line and the choice of platform meet
// the application, its Qt host, the run of the game and the event loop.
#include "RunProgram.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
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

namespace {

// Whether VALUE is a list of FC_LANG's language tags ("ru:en-us"): fontconfig repeats a tag it
// cannot take in a warning of its own, so each must at least be short and say nothing to a terminal.
bool isLanguageTagList(const char* value) {
    const std::string_view list(value, ::strnlen(value, kLongestLanguageList + 1));
    if (list.size() > kLongestLanguageList)
        return false;
    std::size_t tag = 0;
    for (const char c : list) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (c == ':')
            tag = 0;
        else if ((!letter && c != '-' && c != '_' && c != '.' && c != '@') || ++tag > kLongestLocaleName)
            return false;
    }
    return true;
}

// A locale variable whose value is no locale name becomes "C" for the whole process, before Qt,
// glibc or fontconfig reads it. That is what such a value meant already: no translation for the
// game's words (a LANGUAGE or LC_ALL that is no name does not fall through to a LANG of Russian),
// and glibc's C locale. But fontconfig would write the whole value raw on stderr ("ignoring
// <value>: not a valid language tag"), past the game's writer of stderr, on every start. A
// fontconfig language list that is no list is simply dropped.
void localesThatAreNoNamesAsC() {
    for (const char* variable :
         {"LC_ALL", "LC_MESSAGES", "LANG", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_PAPER",
          "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0' && !isLocaleValue(value))
            ::setenv(variable, "C", 1);
    }
    if (const char* value = std::getenv("LANGUAGE"); value != nullptr && *value != '\0' && !isLocaleValue(value, true))
        ::setenv("LANGUAGE", "C", 1);
    if (const char* value = std::getenv("FC_LANG"); value != nullptr && !isLanguageTagList(value))
        ::unsetenv("FC_LANG");
}

} // namespace

int runProgram(int argc, char** argv, const About& about, const std::function<std::unique_ptr<Program>(Run&)>& make) {
    localesThatAreNoNamesAsC();                  // before anything reads them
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

    QCoreApplication::setApplicationVersion(QString::fromStdString(about.version));
    QGuiApplication::setDesktopFileName(QString::fromStdString(about.desktopId));
    QCoreApplication::setApplicationName(QStringLiteral("Mimzel")); // as screen readers say it
    detail::classWindowsAs(about.desktopId);

    QtHost host;
    Run run(host);
    std::unique_ptr<Program> program;
    run.handle([&] {
        // An icon file the game cannot show ends it as a missing picture of its own does: the
        // failure's line and, on a desktop, its dialog, before any window is made.
        if (line.windowIcon)
            detail::useWindowIcon(line.windowIcon->first, line.windowIcon->second);
        program = make(run);
        program->start();
    });
    if (run.ended())
        return run.exitStatus();
    const int status = app.exec();
    return run.ended() ? run.exitStatus() : status;
}

} // namespace tk
