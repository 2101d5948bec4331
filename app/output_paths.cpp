#include "app/output_paths.h"

#include <sys/stat.h>

#include <optional>
#include <system_error>
#include <vector>

#include "app/shown_text.h"

namespace dx {

namespace {

namespace fs = std::filesystem;

// A file as the system knows it. One that exists is its device and inode (links followed); one
// still to be made is the real folder it will be made in and its name there.
struct FileIdentity {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  std::string name;  // only for a file still to be made

  bool operator==(const FileIdentity& o) const {
    return exists == o.exists && dev == o.dev && ino == o.ino && name == o.name;
  }
};

std::optional<FileIdentity> statIdentity(const fs::path& p) {
  struct stat info {};
  if (::stat(p.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{true, info.st_dev, info.st_ino, {}};
}

std::optional<FileIdentity> identify(const fs::path& p) {
  if (auto existing = statIdentity(p)) return existing;
  auto folder = statIdentity(p.parent_path());
  if (!folder) return std::nullopt;
  return FileIdentity{false, folder->dev, folder->ino, p.filename().string()};
}

// The folder a file lies in, links resolved; for one still to be made, the folder named.
std::optional<FileIdentity> folderOf(const fs::path& p, const FileIdentity& file) {
  if (!file.exists) return FileIdentity{true, file.dev, file.ino, {}};
  std::error_code ec;
  fs::path real = fs::canonical(p, ec);
  return ec ? std::nullopt : statIdentity(real.parent_path());
}

// Whether `file` is, under any name, one of the files in the save folder.
bool inSaveFolder(const fs::path& p, const FileIdentity& file, const fs::path& saveDir) {
  auto folder = statIdentity(saveDir);
  if (!folder) return false;
  if (auto own = folderOf(p, file); own && *own == *folder) return true;
  if (!file.exists) return false;
  // A hard link elsewhere to a file of the folder is that file too.
  std::error_code ec;
  for (fs::directory_iterator it(saveDir, ec), end; !ec && it != end; it.increment(ec))
    if (auto entry = statIdentity(it->path()); entry && *entry == file) return true;
  return false;
}

struct Named {
  const char* flag;
  fs::path path;
  std::optional<FileIdentity> identity;
};

}  // namespace

std::string outputClash(const CommandLine& cl, const fs::path& saveDir) {
  std::vector<Named> outputs;
  for (const auto& [flag, path] : {std::pair<const char*, const fs::path*>{"--dump", &cl.dump},
                                   {"--screenshot", &cl.screenshot},
                                   {"--record", &cl.record}})
    if (!path->empty()) outputs.push_back({flag, *path, identify(*path)});
  std::optional<Named> input;
  if (!cl.input.empty()) input = Named{"--input", cl.input, identify(cl.input)};

  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const Named& out = outputs[i];
    if (!out.identity) continue;  // the path checks have already said what is wrong with it
    const std::string named = std::string(out.flag) + " " + cutShort(out.path.string());
    if (input && input->identity && *input->identity == *out.identity)
      return named + " is the file --input reads: the run would overwrite its own replay";
    for (std::size_t j = 0; j < i; ++j)
      if (outputs[j].identity && *outputs[j].identity == *out.identity)
        return named + " is the file " + outputs[j].flag + " writes too: give each output a file of its own";
    if (!saveDir.empty() && inSaveFolder(out.path, *out.identity, saveDir))
      return named + " is a file of the save folder " + cutShort(saveDir.string()) +
             ": the run would overwrite the saved game";
  }
  return "";
}

}  // namespace dx
