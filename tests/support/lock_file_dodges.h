// What a hostile or unlucky user may put at the save folder's lock file name, one function
// each, so that the lock's own tests and the two-process tests try the same things.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace dx::testing {

struct LockFileDodge {
  const char* label;
  std::function<void(const std::filesystem::path& lockFile)> plant;
};

// `linkTarget` is where the planted link points; nothing may ever be made there.
inline std::vector<LockFileDodge> lockFileDodges(const std::filesystem::path& linkTarget) {
  namespace fs = std::filesystem;
  return {
      {"deleted", [](const fs::path& f) { fs::remove(f); }},
      {"a folder",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       }},
      {"a link",
       [linkTarget](const fs::path& f) {
         fs::remove(f);
         fs::create_symlink(linkTarget, f);
       }},
      {"a FIFO",
       [](const fs::path& f) {
         fs::remove(f);
         ::mkfifo(f.c_str(), 0644);
       }},
      // Root reads it all the same; anyone else cannot open it.
      {"an unreadable file",
       [](const fs::path& f) {
         fs::remove(f);
         std::ofstream(f) << "garbage";
         fs::permissions(f, fs::perms::none);
       }},
  };
}

}  // namespace dx::testing
