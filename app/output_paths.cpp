#include "app/output_paths.h"

#include <sys/stat.h>

#include <optional>
#include <system_error>
#include <vector>

#include "config/asset_root.h"
#include "platform/text/shown_text.h"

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

// Whether the folder `p` lies in, or one of that folder's parents, is `dir`.
bool inside(const fs::path& p, const FileIdentity& file, const FileIdentity& dir) {
  // Links resolved: for a file still to be made, the folder it will be made in.
  std::error_code ec;
  fs::path at = file.exists ? fs::canonical(p, ec).parent_path() : fs::canonical(p.parent_path(), ec);
  if (ec) return false;
  for (;; at = at.parent_path()) {
    if (auto here = statIdentity(at); here && *here == dir) return true;
    if (at == at.parent_path()) return false;
  }
}

// Whether `file` is a second hard link to a file somewhere in `dir`: looked for only when the
// file has more than one name, so an ordinary output never walks the folder.
bool linkedInto(const fs::path& p, const FileIdentity& file, const fs::path& dir, bool wholeTree) {
  struct stat info {};
  if (!file.exists || ::stat(p.c_str(), &info) != 0 || info.st_nlink < 2) return false;
  std::error_code ec;
  auto same = [&](const fs::path& entry) {
    auto id = statIdentity(entry);
    return id && *id == file;
  };
  if (!wholeTree) {
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
      if (same(it->path())) return true;
    return false;
  }
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (same(it->path())) return true;
  return false;
}

struct Named {
  const char* flag;
  fs::path path;
  std::optional<FileIdentity> identity;
};

// The game's folders no output goes in: what each holds, and what an output over one of its
// files would cost. Hard links are looked for in the save folder itself, and anywhere in the
// asset tree.
struct KeptFolder {
  fs::path GameFiles::*dir;
  bool wholeTree;
  const char* name;
  const char* holds;
  const char* lost;
};
constexpr KeptFolder kKeptFolders[] = {
    {&GameFiles::saveDir, false, "the save folder", "the game's saves", "the saved game"},
    {&GameFiles::assetDir, true, "the game's asset folder", "the game's content", "the game's content"},
};

// Why `out` would write over a file of the game, or empty.
std::string overTheGame(const Named& out, const std::string& named, const GameFiles& game) {
  const FileIdentity& file = *out.identity;
  if (!game.program.empty())
    if (auto program = statIdentity(game.program); program && *program == file)
      return named + " is the program itself: the run would overwrite the game";
  for (const KeptFolder& kept : kKeptFolders) {
    const fs::path& dir = game.*kept.dir;
    if (dir.empty()) continue;
    auto folder = statIdentity(dir);
    if (!folder || !(inside(out.path, file, *folder) || linkedInto(out.path, file, dir, kept.wholeTree))) continue;
    const std::string where = std::string(kept.name) + " " + shownText(dir.string());
    if (!file.exists)
      return named + " would be a new file in " + where + ", which holds " + kept.holds + " only: write it elsewhere";
    return named + " is a file of " + where + ": the run would overwrite " + kept.lost;
  }
  return "";
}

}  // namespace

GameFiles runningGameFiles(const fs::path& saveDir) {
  GameFiles game;
  game.saveDir = saveDir;
  std::error_code ec;
  game.program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {saveDir, {}, {}};
  if (auto root = findAssetRoot(game.program.parent_path())) game.assetDir = *root;
  return game;
}

std::string outputClash(const CommandLine& cl, const GameFiles& game) {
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
    const std::string named = std::string(out.flag) + " " + shownText(out.path.string());
    if (input && input->identity && *input->identity == *out.identity)
      return named + " is the file --input reads: the run would overwrite its own replay";
    for (std::size_t j = 0; j < i; ++j)
      if (outputs[j].identity && *outputs[j].identity == *out.identity)
        return named + " is the file " + outputs[j].flag + " writes too: give each output a file of its own";
    if (std::string over = overTheGame(out, named, game); !over.empty()) return over;
  }
  return "";
}

}  // namespace dx
