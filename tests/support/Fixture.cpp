// The tests' fixture: an edition on a TestHost, driven by real mouse and key events.
#include "Fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <stdexcept>

#include "support/Widgets.h"

namespace testing {

// The build passes the folder in as a macro, so it is fixed when the tests are compiled.
std::string distDir() { return MIMZEL_DIST_DIR; }

// Cuts after the last slash: "dist/a.bmp" has it at index 4, so substr(5) gives "a.bmp". A path
// without a slash, the empty one included, comes back whole.
std::string fileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The lambda may hold edition by reference because the delegated constructor calls it before
// returning and does not keep it.
Fixture::Fixture(const std::string& edition, std::string programFolder, std::uint32_t randomSeed)
    : Fixture(
          edition, [&edition](tk::Run& r) { return makeEdition(edition, r); }, std::move(programFolder), randomSeed) {}

// An empty programFolder becomes the asset folder plus the edition's name. A maker that returns
// null makes the constructor throw, so a finished fixture starts with a program.
Fixture::Fixture(const std::string& edition, const Maker& make, std::string programFolder, std::uint32_t randomSeed)
    : host(programFolder.empty() ? distDir() + "/" + edition : programFolder, randomSeed) {
    run.handle([&] { program = make(run); });
    if (!program)
        throw std::runtime_error("edition " + edition + " could not be made");
}

Fixture::~Fixture() {
    // The program goes first, while the host and the run it was made with still exist; the
    // deferred deletions it leaves are then carried out here, as no event loop need run again.
    program.reset();
    // Widgets of discarded windows go at the next pass of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Fixture::start() {
    run.handle([&] { program->start(); });
}

Game& Fixture::game() {
    // A test may replace the public program, so the cached Game is kept only while its form is the
    // current one. The cast brings both pointers to the same base type before they are compared.
    if (!game_ || static_cast<tk::Program*>(&game_->form()) != program.get()) {
        game_ = Game::of(*program);
        if (!game_)
            throw std::logic_error("this edition has no game main window");
    }
    return *game_;
}

tk::Window& Fixture::window() { return game().window(); }

namespace {

void clickWidget(QWidget* widget) {
    if (!widget)
        throw std::logic_error("no widget to click");
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Buttons are searched before images, so a button wins if both have the name. The calls inside
// need the testing:: prefix because this function hides the overloads of the same name outside the
// unnamed namespace.
QWidget* widgetOf(const tk::Window& window, const std::string& control) {
    if (tk::Button* button = window.findButton(control))
        return testing::widgetOf(*button);
    if (tk::Image* image = window.findImage(control))
        return testing::widgetOf(*image);
    throw std::logic_error("no control " + control);
}

} // namespace

void Fixture::click(const std::string& control) { clickWidget(widgetOf(window(), control)); }

void Fixture::clickFood(const std::string& image) {
    game::Form2* form2 = game().foodWindow();
    if (!form2)
        throw std::logic_error("the food window was never opened");
    clickWidget(widgetOf(form2->window(), image));
}

void Fixture::press(int qtKey) {
    QWidget* top = testing::widgetOf(window());
    // The window's own focusWidget() answers even when the window is not active. With no focus
    // widget, or a disabled one, the key goes to the window itself.
    QWidget* focus = top->focusWidget();
    QTest::keyClick(focus && focus->isEnabled() ? focus : top, static_cast<Qt::Key>(qtKey));
}

std::string Fixture::picture(const std::string& image) {
    return fileName(testing::picture(window().image(image)).name());
}

AssetCopy::AssetCopy() {
    QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("cannot make a temporary folder: " + dir.errorString().toStdString());
    // The QTemporaryDir is local and would delete the folder at the end of this constructor; the
    // destructor of AssetCopy removes it instead.
    dir.setAutoRemove(false);
    root_ = dir.path().toStdString();
    const QDir dist(QString::fromStdString(distDir()));
    for (const QString& file : dist.entryList(QDir::Files))
        if (!QFile::copy(dist.filePath(file), QString::fromStdString(root_) + "/" + file))
            throw std::runtime_error("cannot copy " + file.toStdString() + " into " + root_);
    // A link in a program folder (Mimzel7's icons/) leads where the build's does: the folder it
    // names is outside the game's folders, so the copy reads the same one.
    const QDir root(QString::fromStdString(root_));
    // Only links are recreated from the subfolders; ordinary files in them are not copied, and a
    // subfolder without links is not made.
    for (const QString& folder : dist.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QFileInfo& entry : QDir(dist.filePath(folder)).entryInfoList(QDir::AllEntries | QDir::System))
            if (entry.isSymLink() &&
                !(root.mkpath(folder) &&
                  QFile::link(entry.canonicalFilePath(), root.filePath(folder + "/" + entry.fileName()))))
                throw std::runtime_error("cannot link " + entry.fileName().toStdString() + " into " + root_);
}

// Links are removed as links, so the folders they lead to keep their contents.
AssetCopy::~AssetCopy() { QDir(QString::fromStdString(root_)).removeRecursively(); }

std::string AssetCopy::programFolder(const std::string& edition) const { return root_ + "/" + edition; }

std::string AssetCopy::path(const std::string& file) const { return root_ + "/" + file; }

void AssetCopy::remove(const std::string& file) { QFile::remove(QString::fromStdString(path(file))); }

void AssetCopy::write(const std::string& file, const QByteArray& bytes) {
    QFile out(QString::fromStdString(path(file)));
    // The flush pushes buffered bytes out, so that a failure there is reported too.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush())
        throw std::runtime_error("cannot write " + path(file) + ": " + out.errorString().toStdString());
}

} // namespace testing
