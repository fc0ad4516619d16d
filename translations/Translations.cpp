// The folder of the compiled translations, beside the resource that holds them.
#include "translations/Translations.h"

namespace tk::detail {

const char kTranslationFolder[] = ":/mimzel/translations";

} // namespace tk::detail
