/*
 * Runs the store inside its real scene, loaded from the project's data folder instead of built by
 * hand. The constructor loads the content, adds the recorder, empty neighbour scenes and default
 * keys, and lays the test's attributes on top. open() enters the scene and steps past the tab
 * bar's start, chooseTab() clicks a tab, and value() and actorOf() look attributes up on the
 * store's script. isHub() decides which names and waits apply.
 */
#include "support/packs/store_pack.h"

#include <filesystem>
#include <stdexcept>

#include "config/default_controls.h"
#include "platform/content/content_loader.h"
#include "platform/input/device_event.h"
#include "platform/script/actor.h"

namespace dx::testing {

StoreScene::StoreScene(int sceneId, std::vector<std::pair<std::string, Value>> attributes) : sceneId_(sceneId) {
  ContentLoader loader(std::filesystem::path(DX_SOURCE_DIR) / "assets" / "data");
  SceneData data;
  // All three loads run, in this order, before the loop looks at the first fault.
  for (const auto& fault :
       {loader.loadGame(gameData), loader.loadResources(resources), loader.loadScene(sceneId, data)})
    if (fault) throw std::runtime_error(fault->message());
  data.scripts.push_back(scriptUse("TestEventRecorder", "Event Recorder"));
  // The assignment replaces the blank scene entirely, its size and the name given here included.
  addScene(sceneId, isHub() ? "Ops" : "Prefs") = data;
  for (const auto& [id, name] :
       std::vector<std::pair<int, std::string>>{{77, "KeyboardScene"},
                                                {isHub() ? 122 : 121, isHub() ? "Prefs" : "Ops"},
                                                {124, "PreOps"},
                                                {126, "PreMain"},
                                                {128, "Story"},
                                                {140, "Loading"},
                                                {151, "PreTutorial"},
                                                {157, "Switcher"}})
    addScene(id, name);
  for (const ControlDefinition& d : defaultControls()) bind(d.control, d.keyCode);
  // Has to follow loadGame(), which fills the defaults, and come before the engine is made from
  // gameData.
  overrideDefaults(attributes);
}

void StoreScene::enter() {
  start(sceneId_);
  entered_ = true;
}

// At 10 ms a step, the hub gets 250 ms and the preferences 650 ms.
void StoreScene::open() {
  if (!entered_) enter();
  engine().input().enableJoystick();
  // The hub announces its first tab at 200 ms, the preferences at about 500 ms.
  step(isHub() ? 25 : 65);
}

// k counts from 1: the store is "_tab4" in the hub and index 2, Tab_Store, in the preferences.
void StoreScene::chooseTab(int k) {
  const Script& bar = behaviour(isHub() ? "OpsMatrix" : "PrefsMatrix");
  static const char* const kPrefsTabs[] = {"Tab_Controls", "Tab_Settings", "Tab_Store", "Tab_Continue"};
  const std::string button = isHub() ? "_tab" + std::to_string(k) : kPrefsTabs[k - 1];
  click(bar.findAttribute(button)->toValue().actor());
  step(readSteps() + 1);
}

void StoreScene::click(const ActorRef& a) {
  const double x = a->getXCenter(), y = a->getYCenter();
  mouse(x, y, true);
  step();
  mouse(x, y, false);
  step();
}

void StoreScene::pad(const std::string& button) {
  for (bool down : {true, false}) {
    DeviceEvent e;
    e.type = down ? DeviceEvent::Type::PadDown : DeviceEvent::Type::PadUp;
    e.pad = button;
    engine().queueDeviceEvent(e);
    step();
  }
}

ActorRef StoreScene::actorOf(const std::string& attribute) const { return value(attribute).actor(); }

Value StoreScene::value(const std::string& attribute) const {
  const AttributeBase* a = store().findAttribute(attribute);
  if (!a) throw std::invalid_argument("the store has no attribute " + attribute);
  return a->toValue();
}

}  // namespace dx::testing
