/*
 * Builds a world of scenes for testing the flow between screens, then drives it like a player. The
 * constructor adds the button, icon and picture types, a scene for each row of the scene table,
 * and the scripts and actors some of those scenes need. Calling enter() builds the engine and
 * starts a scene, so set() belongs before it and input after it. Input goes in through steps, and
 * the results are read back from the recorded switches, the save directory or the drawn texts.
 */
#include "support/packs/flow_pack.h"

#include <filesystem>

#include "config/scene_table.h"
#include "platform/input/device_event.h"

namespace dx::testing::flow {

namespace {

// Each new look is a copy of the type's first animation under another name, so the type must
// already have one. Copying it out first also keeps it valid when push_back moves the list.
void looks(ActorType& t, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    Animation a = t.animations.front();
    a.name = n;
    t.animations.push_back(a);
  }
}

// Scenes whose event script is SceneEvents_<id>.
constexpr int kScripted[] = {75, 120, 121, 122, 124, 126, 128, 129, 130, 131, 132, 133, 137, 140, 148, 150, 151, 157};

}  // namespace

FlowWorld::FlowWorld() {
  bind("SPACE", 32);
  looks(addType(kMenuButton, kMenuButtonW, kMenuButtonH), {"1", "3"});
  addType(kPlainButton, kPlainButtonW, kPlainButtonH);
  looks(addType(kIcon, 32, 32), {"1", "2", "3", "4", "5", "6", "7", "Ammo", "Grenades"});
  addType(1103, 240, 120);
  looks(addType(1131, 240, 120), {"0", "1", "2", "3", "Party"});
  for (int picture : {930, 938, 932, 934, 936, 947, 949}) addType(picture, 400, 260);
  addType(952, 480, 320);
  resources.sounds[1240] = Sound{1240, "Reward", "", 500};
  for (const SceneRow& row : sceneTable()) {
    SceneData& s = addScene(row.id, row.name);
    for (int id : kScripted)
      if (id == row.id) s.scripts.push_back(scriptUse("SceneEvents_" + std::to_string(id)));
  }
  // These come after the loop above, so in scenes 157 and 137 they follow the SceneEvents script
  // in the list.
  scene(157).scripts.push_back(scriptUse("Design_850_850_CentralStation", "CentralStation"));
  scene(137).scripts.push_back(scriptUse("Design_773_773_EndCredits", "End Credits",
                                         {{"Credits List", Value(makeList({"FIRST", 2026, "LAST"}))}}));
  TileLayer titleCard;
  titleCard.name = "3";
  scene(128).tileLayers.push_back(titleCard);
  place(scene(75), 1, kMenuButton, 0, 20);
  place(scene(148), 1, kMenuButton, 0, 20);
  place(scene(120), 1, kIcon, 0, 0);
  for (int id : {129, 130, 131, 132, 133}) {
    place(scene(id), 1, 1103, 0, 10);
    place(scene(id), 2, 1131, 0, 190);
  }
  gameData.attributeDefaults = {{"EnemyList", Value(makeList({1, 2}))}, {"PickupList", Value(makeList({3}))}};
}

void FlowWorld::set(const std::string& name, const Value& v) { gameData.attributeDefaults.push_back({name, v}); }

void FlowWorld::enter(int sceneId) {
  makeEngine();
  engine().input().enableJoystick();
  start(sceneId);
}

int FlowWorld::sceneId(const std::string& name) {
  for (const SceneRow& row : sceneTable())
    if (name == row.name) return row.id;
  throw std::invalid_argument("no scene named " + name);
}

// Gives -1 while no switch has been recorded.
int FlowWorld::arrivedAt() const { return switches().empty() ? -1 : switches().back().to; }

std::vector<int> FlowWorld::switchedTo() const {
  std::vector<int> out;
  for (const auto& s : switches()) out.push_back(s.to);
  return out;
}

// The existence test has to come first, because is_empty() throws on a missing directory.
bool FlowWorld::saved() const { return std::filesystem::exists(saveDir()) && !std::filesystem::is_empty(saveDir()); }

void FlowWorld::click(double x, double y) {
  mouse(x, y, true);
  step();
  mouse(x, y, false);
  step();
}

void FlowWorld::pad(const std::string& button) {
  DeviceEvent down;
  down.type = DeviceEvent::Type::PadDown;
  down.pad = button;
  engine().queueDeviceEvent(down);
  step();
  DeviceEvent up = down;
  up.type = DeviceEvent::Type::PadUp;
  engine().queueDeviceEvent(up);
  step();
}

std::vector<std::string> FlowWorld::drawnTexts() {
  draw();
  std::vector<std::string> out;
  for (const DrawnText& t : texts()) out.push_back(t.text);
  return out;
}

}  // namespace dx::testing::flow
