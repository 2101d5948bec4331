#include "scripts/menu/SceneEvents_77.h"

#include <cstring>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "platform/script/region.h"
#include "scripts/common/bindings.h"
#include "scripts/menu/menu_common.h"

namespace dx {

namespace {

// The on-screen keyboard: four rows of keys, each key's left edge an offset from the
// middle of the screen by its column.
constexpr double kColumnOffset[10] = {-215, -170, -126, -81, -37, 7, 52, 98, 141, 186};
struct KeyRow {
  double top;
  int firstRegion;
  const char* keys;
};
constexpr KeyRow kRows[] = {
    {121, 0, "1234567890"},
    {161, 10, "QWERTYUIOP"},
    {201, 20, "ASDFGHJKL"},
    {242, 29, "ZXCVBNM"},
};
// The enter key closes the bottom row in column 8; delete sits at the end of the name line.
constexpr double kEnterTop = 242;
constexpr int kEnterColumn = 7;
constexpr double kDeleteOffset = 183, kDeleteTop = 58;
constexpr double kNameY = 60;
constexpr double kLeaveDelay = 300, kLeaveFade = 0.5;
// The mouse state of a press over a region.
constexpr int kPressedOver = 3;

// The four groups of the real keyboard, each tested on every key press.
constexpr const char* kDigitKeys = "0123456789";
constexpr const char* kTopLetters = "QWERTYUIOP";
constexpr const char* kMiddleLetters = "ASDFGHJKL";
constexpr const char* kBottomLetters = "ZXCVBNM";

bool allowed(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

}  // namespace

SceneEvents_77::SceneEvents_77(Engine& engine) : SceneScript(engine) {}

char SceneEvents_77::characterOfKey(int region) {
  for (const KeyRow& row : kRows) {
    int n = static_cast<int>(std::strlen(row.keys));
    if (region >= row.firstRegion && region < row.firstRegion + n) return row.keys[region - row.firstRegion];
  }
  return 0;
}

void SceneEvents_77::init() {
  if (ActorRef picture = getActor(29)) picture->setX(menu::centredX(*this, picture), true, true);
  placeKeys();
  readStoredName();

  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled()) menu::drawCentred(*this, g, kNameFont, _PlayerName, kNameY);
  });
  for (const char* group : {kDigitKeys, kTopLetters, kMiddleLetters, kBottomLetters})
    addAnyKeyPressedListener([this, group](const KeyEvent& e) {
      if (isEnabled()) typeKeys(e, group);
    });
  addKeyStateListener("Delete", [this](bool pressed, bool) {
    if (isEnabled() && pressed) deleteNameCharacter();
  });
  addKeyStateListener("RETURN", [this](bool pressed, bool) {
    if (isEnabled() && pressed) confirmName();
  });
  for (int k = 0; k < kKeyCount; ++k) {
    RegionRef key = getRegion(k);
    if (!key) continue;
    addMouseOverRegionListener(key, [this, k](int state) {
      if (!isEnabled() || state != kPressedOver) return;
      if (k == kEnterKey)
        confirmName();
      else if (k == kDeleteKey)
        deleteNameCharacter();
      else
        appendNameCharacter(characterOfKey(k));
    });
  }
  addAnyGamepadPressedListener([this](const std::string& button) {
    // The back buttons leave without a new name: a pad cannot type one here.
    if (isEnabled() && game::isPadBack(button)) leaveUnnamed();
  });
}

void SceneEvents_77::placeKeys() {
  double mid = getScreenWidth() / 2;
  for (const KeyRow& row : kRows)
    for (int c = 0, n = static_cast<int>(std::strlen(row.keys)); c < n; ++c)
      if (RegionRef r = getRegion(row.firstRegion + c)) r->setLocation(mid + kColumnOffset[c], row.top);
  if (RegionRef enter = getRegion(kEnterKey)) enter->setLocation(mid + kColumnOffset[kEnterColumn], kEnterTop);
  if (RegionRef del = getRegion(kDeleteKey)) del->setLocation(mid + kDeleteOffset, kDeleteTop);
}

void SceneEvents_77::readStoredName() {
  // The stored name comes from the save, which may hold anything: only what this screen
  // could have typed is kept, at most ten characters of it.
  Value stored = getGameAttribute("PlayerName");
  std::string raw = stored.isNull() ? std::string() : toText(stored), name;
  for (char c : raw)
    if (allowed(c) && static_cast<int>(name.size()) < kMaxLength) name += c;
  if (name != raw) trace("Name entry: the stored name \"" + raw.substr(0, 40) + "\" is read as \"" + name + "\"");
  setAndNotify(_PlayerName, name);
  setAndNotify(_counter, static_cast<double>(name.size()));
}

void SceneEvents_77::typeKeys(const KeyEvent& e, const char* group) {
  // Each press types the character of its own key. Keys still held from earlier presses
  // are not typed again, and a pad press has no character to type.
  if (e.fromPad()) return;
  for (const char* c = group; *c; ++c)
    if (e.keyCode == *c && isKeyDown(std::string(1, *c))) appendNameCharacter(*c);
}

void SceneEvents_77::appendNameCharacter(char c) {
  // Once confirmed the name on screen is the one stored; the screen is on its way out.
  if (confirmed_ || !allowed(c) || _counter >= kMaxLength) return;
  setAndNotify(_counter, _counter + 1);
  setAndNotify(_PlayerName, _PlayerName.get() + c);
}

void SceneEvents_77::deleteNameCharacter() {
  if (confirmed_ || _PlayerName.get().empty()) return;
  setAndNotify(_counter, _counter - 1);
  setAndNotify(_PlayerName, _PlayerName.get().substr(0, static_cast<size_t>(_counter)));
}

void SceneEvents_77::confirmName() {
  if (unnamed_) return;
  setGameAttribute("PlayerName", _PlayerName.get());
  leave();
}

// A confirmation's way out, with "PlayerName" left as the scene found it. After a
// confirmation the screen is already on its way out with the confirmed name.
void SceneEvents_77::leaveUnnamed() {
  if (confirmed_) return;
  unnamed_ = true;
  leave();
}

void SceneEvents_77::leave() {
  if (confirmed_) return;
  confirmed_ = true;
  runLater(kLeaveDelay, [this] { menu::leaveTo(*this, game::scene::kPreOps, kLeaveFade); });
}

}  // namespace dx
