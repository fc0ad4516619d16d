// Mimzel1: the egg hatches one picture a second and the pet stands; only "Выход".
#include "editions/Mimzel1/Mimzel1.h"

#include "editions/Editions.h"
#include "game/AssetFolder.h"
#include "game/EditionParts.h"
#include "game/Pictures.h"
#include "game/Rhythms.h"
#include "toolkit/Host.h"
#include "toolkit/Run.h"
#include "toolkit/Words.h"

namespace editions {

const char mimzel1Description[] = TK_WORDS(
    "Help",
    "The first edition: the egg hatches, one picture a second, into the pet, which then stands between the fir trees "
    "until the program ends. The only button, \"Выход\", quits.");

namespace {

tk::WindowLayout layout() {
    using namespace tk;
    // clang-format off
    std::vector<ControlRow> rows = {
        button("Command1", "Выход", {5760, 2160, 1215, 495}).inFont({"Sans Serif", 12, false}),
        timer("Timer1", game::kHatchingMs, On),
    };
    // clang-format on
    for (ControlRow& row : game::firstScene())
        rows.push_back(std::move(row));
    rows.push_back(game::pet({3360, 840, 1095, 990}, game::PetStarts::empty).stretched());
    return game::editionWindow("Form1", 7215, 3120, {}, std::move(rows));
}

} // namespace

Mimzel1::Mimzel1(tk::Run& run) : run_(run), form1_(run, layout()) {
    form1_.onLoad = [this] { BasePath = game::assetFolder(run_.host().programFolder()); };
    form1_.onClosedByFrame = [this] { run_.endProgram(); };
    form1_.onClick("Command1", [this] { run_.endProgram(); });
    form1_.timer("Timer1").onTimer = [this] { Timer1_Timer(); };
}

void Mimzel1::Timer1_Timer() {
    // The count is a 16-bit number; it stops at the last picture, so it never runs out.
    if (ticks_ < static_cast<std::int16_t>(game::kHatchingPictures.size()))
        ++ticks_;
    else
        return;
    form1_.image("Image1").setPicture(
        run_.picture(BasePath + game::kHatchingPictures[static_cast<std::size_t>(ticks_ - 1)]));
}

std::unique_ptr<tk::Program> makeMimzel1(tk::Run& run) { return std::make_unique<Mimzel1>(run); }

} // namespace editions
