/*
 * Probes two candidate folders in order and returns the first that qualifies, in normalised form.
 */
#include "config/asset_root.h"

#include <system_error>

namespace dx {

std::optional<std::filesystem::path> findAssetRoot(const std::filesystem::path& programFolder) {
  const std::filesystem::path candidates[] = {
      programFolder / "assets",
      programFolder / ".." / "share" / "durvantex" / "assets",
  };
  for (const auto& dir : candidates) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir / "data", ec)) {
      auto canonical = std::filesystem::weakly_canonical(dir, ec);
      // Should normalising fail, the path as built is still returned.
      return ec ? dir : canonical;
    }
  }
  return std::nullopt;
}

}  // namespace dx
