#include "app/device_folder.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace dx {

namespace fs = std::filesystem;

namespace {
constexpr const char* kDeviceFileSystems[] = {"devtmpfs", "devpts"};
}  // namespace

std::string fileSystemOfDevice(const std::string& mountinfo, unsigned major, unsigned minor) {
  // A line: "ID PARENT MAJOR:MINOR ROOT POINT OPTIONS [TAGS...] - TYPE SOURCE OPTIONS".
  const std::string device = std::to_string(major) + ":" + std::to_string(minor);
  std::istringstream lines(mountinfo);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string id, parent, dev;
    if (!(words >> id >> parent >> dev) || dev != device) continue;
    for (std::string word; words >> word;)
      if (word == "-") {
        std::string type;
        words >> type;
        return type;
      }
  }
  return "";
}

bool inDeviceFolder(const fs::path& existing) {
  std::error_code ec;
  const fs::path real = fs::canonical(existing, ec);
  if (!ec) {
    // /dev is often a plain tmpfs in a container, so its name counts as well as its type.
    auto top = real.begin();
    if (top != real.end() && ++top != real.end() && *top == "dev") return true;
  }
  struct stat info {};
  if (::stat(existing.c_str(), &info) != 0) return false;
  std::ifstream in("/proc/self/mountinfo");
  std::stringstream text;
  text << in.rdbuf();
  const std::string type = fileSystemOfDevice(text.str(), major(info.st_dev), minor(info.st_dev));
  for (const char* device : kDeviceFileSystems)
    if (type == device) return true;
  return false;
}

}  // namespace dx
