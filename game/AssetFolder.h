// Where the pictures are: the asset folder a program reads them from, and the separator every
// picture path joins with.
#pragma once

#include <string>

namespace game {

// The file system's separator, which every picture path joins with.
inline constexpr char kSeparator = '/';

// The asset folder: the parent of the program's folder, ending in the separator; a program at
// the root reads its pictures from the root.
std::string assetFolder(const std::string& programFolder);

} // namespace game
