// The arrows between the source folders point one way: game scripts reach the engine only
// through platform/script/, and the engine never names the game, its start-up or main().
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Scans the C++ sources as text and fails for each quoted include that crosses a folder boundary
// it must not. One pass gathers a folder's includes with file and line. Script includes then go
// through a rule that returns the fault as words, empty when allowed, while engine includes are
// checked by prefix alone. The rule is a pure function of two paths, so a table of made-up
// includes can test it without touching the disk.
struct Include {
  std::string file;
  int line;
  std::string target;
};

// Every quoted include of the C++ sources under one top-level folder.
std::vector<Include> includesUnder(const std::string& folder) {
  // The backslash before the last quote keeps the raw string from ending there, since a bare
  // parenthesis and quote would close it. Angle-bracket includes do not match.
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> found;
  const fs::path root = fs::path(DX_SOURCE_DIR) / folder;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch m;
      // Paths are stored relative to the source root, so that a file's folder compares directly
      // with the folder in an include.
      if (std::regex_search(text, m, kInclude))
        found.push_back({fs::relative(entry.path(), DX_SOURCE_DIR).string(), line, m[1]});
    }
  }
  return found;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// A script file may include its own area, scripts/common/ and platform/script/, nothing else
// of the project.
std::string scriptIncludeFault(const Include& inc) {
  if (startsWith(inc.target, "platform/") && !startsWith(inc.target, "platform/script/"))
    return "reaches into the engine past platform/script/";
  if (startsWith(inc.target, "config/") || startsWith(inc.target, "app/")) return "names start-up or main()";
  if (startsWith(inc.target, "scripts/")) {
    // Folders are compared whole: from scripts/hero/A.cpp, scripts/enemies/B.h gives
    // scripts/enemies against scripts/hero, a fault, while scripts/hero/B.h gives equal folders
    // and passes.
    const fs::path own = fs::path(inc.file).parent_path();
    const fs::path target = fs::path(inc.target).parent_path();
    const bool top = own == "scripts" || target == "scripts";  // the registration list
    if (!top && target != own && target != "scripts/common") return "includes another area";
  }
  // A target under none of these prefixes, such as a bare file name, also ends here as allowed.
  return {};
}

TEST(IncludeLayering, ScriptsIncludeOnlyTheirAreaTheCommonFolderAndTheScriptInterface) {
  for (const auto& inc : includesUnder("scripts")) {
    const std::string fault = scriptIncludeFault(inc);
    EXPECT_TRUE(fault.empty()) << inc.file << ":" << inc.line << " includes \"" << inc.target << "\": " << fault;
  }
}

TEST(IncludeLayering, TheEngineNeverIncludesTheGameItsStartUpOrTheProgram) {
  for (const auto& inc : includesUnder("platform")) {
    const bool up =
        startsWith(inc.target, "scripts/") || startsWith(inc.target, "config/") || startsWith(inc.target, "app/");
    EXPECT_FALSE(up) << inc.file << ":" << inc.line << " includes \"" << inc.target << "\"";
  }
}

TEST(IncludeLayering, TheRuleCatchesAScriptReachingIntoTheEngine) {
  struct Case {
    const char* file;
    const char* target;
    bool fault;
  };
  const Case cases[] = {
      {"scripts/hero/A.cpp", "platform/engine/engine.h", true},
      {"scripts/hero/A.cpp", "platform/script/script.h", false},
      {"scripts/hero/A.cpp", "scripts/enemies/B.h", true},
      {"scripts/hero/A.cpp", "scripts/common/keys.h", false},
      {"scripts/hero/A.cpp", "scripts/hero/B.h", false},
      {"scripts/register_scripts.cpp", "scripts/hero/register_hero.h", false},
      {"scripts/hero/A.cpp", "config/scene_table.h", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " -> " + c.target);
    // Only emptiness is compared, so the fault's wording can change freely; the line number 1
    // plays no part in the rule.
    EXPECT_EQ(!scriptIncludeFault({c.file, 1, c.target}).empty(), c.fault);
  }
}

}  // namespace
