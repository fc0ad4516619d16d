// Where the programs find the game's translations: compiled into them as a Qt resource, so no
// file on disk is ever read as one.
#pragma once

namespace tk::detail {

// The resource folder of the compiled translations (mimzel_<language>.qm), for loadTranslation().
// Only a program that links mimzel_translations has it.
extern const char kTranslationFolder[];

} // namespace tk::detail
