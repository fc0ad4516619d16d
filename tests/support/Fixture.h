// A game on the virtual clock with real widgets on the offscreen screen, one run of it on a TestHost:
// Fixture f{"Mimzel10"}; f.start(); f.advance(4400); QCOMPARE(f.game().state.State, "G");
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Form1.h"
#include "support/Game.h"
#include "toolkit/Program.h"
#include "toolkit/TestHost.h"

namespace testing {

// The built asset folder, which every fixture reads its pictures from unless told otherwise.
std::string distDir();

// Every edition by name, as the tests make them, and their names as the build lists them.
std::unique_ptr<tk::Program> makeEdition(const std::string& edition, tk::Run& run);
std::vector<std::string> editionNames();

class Fixture {
public:
    // A program in <programFolder>, by default dist/<edition>, so its asset folder is dist/; its
    // random fractions from the game's fixed seed unless a test gives another.
    explicit Fixture(const std::string& edition, std::string programFolder = {},
                     std::uint32_t randomSeed = tk::RandomFraction::kFixedSeed);
    // The same with a program made by the given maker, for an edition with settings of its own.
    using Maker = std::function<std::unique_ptr<tk::Program>(tk::Run&)>;
    Fixture(const std::string& edition, const Maker& make, std::string programFolder = {},
            std::uint32_t randomSeed = tk::RandomFraction::kFixedSeed);
    ~Fixture();

    // Runs the main window's Load handler and shows it, as the program does at start.
    void start();
    void advance(long long ms) { host.clock().advance(ms); }
    long long nowMs() { return host.clock().nowMs(); }

    // The main window of the editions that have the game's Form1.
    Game& game();
    tk::Window& window();
    // The main window of any edition, Mimzel1's too.
    const tk::Window& mainWindow() { return program->mainWindow(); }

    // A real left click in the middle of a control of the main window (or of the food window).
    void click(const std::string& control);
    void clickFood(const std::string& image);
    // A real key press, delivered to whatever holds the keyboard focus, as the screen would.
    void press(int qtKey);

    // The file name (without folder) of the picture an image shows; empty for none.
    std::string picture(const std::string& image);
    std::string petPicture() { return picture("Image1"); }

    tk::TestHost host;
    tk::Run run{host}; // the run of the game on the host: its windows, its handlers, its pictures
    std::unique_ptr<tk::Program> program;

private:
    std::unique_ptr<Game> game_; // made at the first game(), for the program it was made for
};

// The file name part of a picture's path.
std::string fileName(const std::string& path);

// A copy of the asset folder in a temporary place, to break on purpose. The program folder of a
// fixture made from it is <root>/<edition>.
class AssetCopy {
public:
    AssetCopy();
    ~AssetCopy();
    std::string programFolder(const std::string& edition) const;
    std::string path(const std::string& file) const;
    void remove(const std::string& file);
    void write(const std::string& file, const QByteArray& bytes);

private:
    std::string root_;
};

} // namespace testing
