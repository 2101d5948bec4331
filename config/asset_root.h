// Where the game's content lives: next to the program ("<program folder>/assets"), else in
// the install prefix's data folder ("<program folder>/../share/durvantex/assets"). Found
// from the program's own path, so the folder it was started from never matters.
#pragma once

#include <filesystem>
#include <optional>

namespace dx {

// The first candidate that holds a "data" folder; nothing when neither does.
std::optional<std::filesystem::path> findAssetRoot(const std::filesystem::path& programFolder);

}  // namespace dx
