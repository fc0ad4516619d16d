// The asset folder, found from the program's folder.
#include "game/AssetFolder.h"

namespace game {

std::string assetFolder(const std::string& programFolder) {
    // Back from the end to the last separator: the parent folder, separator included. At the
    // root the path already ends in one and is its own asset folder.
    std::size_t i = programFolder.size();
    while (i > 0 && programFolder[i - 1] != kSeparator)
        --i;
    return programFolder.substr(0, i);
}

} // namespace game
