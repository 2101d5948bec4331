// Every script class the game registers sits somewhere in the committed content, on an actor
// type or a scene, so a player or a maintainer meets it; a class that only its unit tests
// create fails here by name. And every class the content names is one the game registers.
//
// The empty event scripts stand for actor types: one whose type the stand-in content does not
// define has nothing to sit on, and does nothing if it did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/script/class_registry.h"
#include "scripts/actors/EmptyActorEvents.h"
#include "scripts/register_scripts.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

// The classes of a script list: an actor type's or a scene's.
void addClasses(const nlohmann::json& scripts, std::set<std::string>& out) {
  if (!scripts.is_array()) return;
  for (const auto& s : scripts)
    if (s.contains("class")) out.insert(s["class"].get<std::string>());
}

const fs::path kData = fs::path(DX_SOURCE_DIR) / "assets" / "data";

nlohmann::json readData(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// The empty event scripts of actor types the content does not define.
std::set<std::string> emptyScriptsOfMissingTypes() {
  const nlohmann::json resources = readData(kData / "resources.json");
  std::set<int> defined;
  for (const auto& type : resources["types"]) defined.insert(type["id"].get<int>());
  std::set<std::string> out;
  for (int type : kEmptyActorEventTypes)
    if (!defined.count(type)) out.insert("ActorEvents_" + std::to_string(type));
  return out;
}

std::set<std::string> classesInContent() {
  std::set<std::string> out;
  for (const auto& entry : fs::directory_iterator(kData)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json") continue;
    const nlohmann::json file = readData(entry.path());
    if (name == "resources.json")
      for (const auto& type : file["types"])
        if (type.contains("scripts")) addClasses(type["scripts"], out);
    if (name.rfind("scene-", 0) == 0 && file.contains("scripts")) addClasses(file["scripts"], out);
  }
  return out;
}

TEST(EveryClassAttached, EachRegisteredClassIsCarriedByAnActorTypeOrAScene) {
  ClassRegistry registry;
  registerGameScripts(registry);
  const std::set<std::string> attached = classesInContent(), typeless = emptyScriptsOfMissingTypes();
  ASSERT_GT(registry.names().size(), 200u);
  std::vector<std::string> unattached;
  for (const std::string& name : registry.names())
    if (!attached.count(name) && !typeless.count(name)) unattached.push_back(name);
  EXPECT_EQ(unattached, std::vector<std::string>{}) << "registered, but no actor type or scene carries them";
}

TEST(EveryClassAttached, EachClassTheContentNamesIsRegistered) {
  ClassRegistry registry;
  registerGameScripts(registry);
  std::vector<std::string> unknown;
  for (const std::string& name : classesInContent())
    if (!registry.has(name)) unknown.push_back(name);
  EXPECT_EQ(unknown, std::vector<std::string>{});
}

}  // namespace
}  // namespace dx
