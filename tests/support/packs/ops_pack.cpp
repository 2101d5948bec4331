/*
 * Sets up one real scene, the hub, from the game's content, and surrounds it with empty scenes
 * that switches can land in. Tests call open() first, since it starts the hub; after that they
 * click actors, choose tabs or press pad buttons, and read the outcome from the attributes of
 * named behaviours.
 */
#include "support/packs/ops_pack.h"

#include <filesystem>
#include <stdexcept>

#include "platform/content/content_loader.h"
#include "platform/input/device_event.h"

namespace dx::testing {

OpsHub::OpsHub(std::vector<std::pair<std::string, Value>> attributes) {
  ContentLoader loader(std::filesystem::path(DX_SOURCE_DIR) / "assets" / "data");
  SceneData hub;
  // All three loads run before the loop starts, and the first fault in list order is thrown.
  for (const auto& fault :
       {loader.loadGame(gameData), loader.loadResources(resources), loader.loadScene(ops::kHub, hub)})
    if (fault) throw std::runtime_error(fault->message());
  // The harness's recorder hears every shout to the hub.
  hub.scripts.push_back(scriptUse("TestEventRecorder", "Event Recorder"));
  // Assigning the loaded scene replaces everything addScene() set, and the recorder must already
  // be in it.
  addScene(ops::kHub, "Ops") = hub;
  for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{ops::kNameEntry, "KeyboardScene"},
                                                                         {ops::kPrefs, "Prefs"},
                                                                         {ops::kPreMain, "PreMain"},
                                                                         {ops::kStory, "Story"},
                                                                         {ops::kLoading, "Loading"},
                                                                         {ops::kSwitcher, "Switcher"}})
    addScene(id, name);
  // Runs after loadGame() has filled the game data, so the test's values have defaults to
  // override.
  overrideDefaults(attributes);
}

void OpsHub::open(int steps) {
  start(ops::kHub);
  step(steps);
}

void OpsHub::click(const ActorRef& a) {
  mouse(a->getXCenter(), a->getYCenter(), true);
  step();
  mouse(a->getXCenter(), a->getYCenter(), false);
  step();
}

void OpsHub::chooseTab(int k) {
  // Tab 2, for example, is the actor held in the attribute "_tab2".
  click(actorOf("OpsMatrix", "_tab" + std::to_string(k)));
  step(3);
}

void OpsHub::pad(const std::string& button) {
  DeviceEvent e;
  e.type = DeviceEvent::Type::PadDown;
  e.pad = button;
  engine().queueDeviceEvent(e);
  step();
  e.type = DeviceEvent::Type::PadUp;
  engine().queueDeviceEvent(e);
  step();
}

ActorRef OpsHub::actorOf(const std::string& behaviourName, const std::string& attribute) const {
  // The attribute is dereferenced unchecked, so the behaviour must have one by this name.
  return behaviour(behaviourName).findAttribute(attribute)->toValue().actor();
}

bool OpsHub::flag(const std::string& behaviourName, const std::string& attribute) const {
  return isTrue(behaviour(behaviourName).findAttribute(attribute)->toValue());
}

double OpsHub::number(const std::string& behaviourName, const std::string& attribute) const {
  return asNumber(behaviour(behaviourName).findAttribute(attribute)->toValue());
}

}  // namespace dx::testing
