/*
 * Reads, writes and checks the saved binding lists, and puts pad and keyboard bindings into force.
 * Saved values are checked before use: a bad label gives way to a fallback, and a bad pad entry
 * leaves the control as it was. The default table's order is the index into the saved pad list, so
 * the two must stay in step.
 */
#include "scripts/common/bindings.h"

#include <cctype>

#include "scripts/common/CustomControls.h"
#include "scripts/common/keys.h"

namespace dx::game {

namespace {

// Takes one or two digits: "7" and "12" pass, "" and "123" do not.
bool digits(const std::string& s) {
  if (s.empty() || s.size() > 2) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

// An empty text is still a label and is returned as it is; the fallback serves for a missing list,
// index or text.
std::string bindingLabel(const Script& self, const char* list, size_t i, const std::string& fallback) {
  const Value v = self.getGameAttribute(list);
  if (v.isList() && i < v.list().size() && v.list()[i].isText()) return v.list()[i].text();
  self.trace(std::string(list) + " holds no label " + std::to_string(i) + "; showing " + fallback + ".");
  return fallback;
}

void setBindingElement(Script& self, const char* list, size_t i, const std::string& value) {
  Value v = self.getGameAttribute(list);
  if (!v.isList()) {
    self.trace(std::string(list) + " was no list; it starts again empty.");
    v = Value(makeList());
    self.setGameAttribute(list, v);
  }
  // The edit is made in place with no store after it, so it counts on v sharing the attribute's
  // list. Writing index 6 of a 4-entry list first adds empty texts up to index 6.
  ValueVector& items = v.list();
  while (items.size() <= i) items.push_back(std::string());
  items[i] = value;
}

// Accepts a button ("0, 7"), an axis with its sign ("0, +axis 1") or one of four hat directions,
// all on pad 0.
bool isPadInput(const Value& v) {
  if (!v.isText() || v.text().rfind("0, ", 0) != 0) return false;
  const std::string rest = v.text().substr(3);
  if (digits(rest)) return true;
  // The sign, "axis" and the space take 6 characters, so "+axis 1" leaves "1" to check.
  if ((rest.rfind("+axis ", 0) == 0 || rest.rfind("-axis ", 0) == 0) && digits(rest.substr(6))) return true;
  return rest == "up hat" || rest == "down hat" || rest == "left hat" || rest == "right hat";
}

void restorePadBindings(Script& self) {
  const Value pads = self.getGameAttribute(ga::kGamepadControls);
  if (!pads.isList()) {
    self.trace("Saved pad bindings are not a list; the pad keeps its bindings.");
    return;
  }
  const ValueVector inputs = pads.list();
  // The loop follows the default table, so surplus saved entries are ignored and a list that is
  // too short leaves the later controls as they are, with a trace.
  for (size_t i = 0; i < kDefaultBindings.size(); ++i) {
    const char* control = kDefaultBindings[i].control;
    // An empty entry: the player gave this action's input to another one.
    if (i < inputs.size() && inputs[i].isText() && inputs[i].text().empty()) continue;
    // Start and back keep their own work on every screen: a slot that gives one of them to
    // an action is not followed.
    if (i < inputs.size() && isPadInput(inputs[i]) && !isPadStart(inputs[i].text()) && !isPadBack(inputs[i].text()))
      self.mapJoystickButton(inputs[i].text(), control);
    else
      self.trace(std::string("Refused a saved pad binding for ") + control + "; it keeps its binding.");
  }
}

// setControl replaces a control's keys, so extra keys the player added are lost. Pause is not in
// the table and is bound separately.
void bindDefaultKeys(Script& self) {
  for (size_t i : {0, 1, 2, 4, 5, 6, 3})
    CustomControls::setControl(self, kDefaultBindings[i].control, kDefaultBindings[i].key);
  CustomControls::setControl(self, kPauseControl, kPauseKey);
}

void mapDefaultPad(Script& self) {
  for (const DefaultBinding& b : kDefaultBindings) self.mapJoystickButton(b.padInput, b.control);
}

// Two button numbers count as start, and two others as back, so the roles never overlap.
bool isPadStart(const std::string& padInput) { return padInput == "0, 7" || padInput == "0, 8"; }

bool isPadBack(const std::string& padInput) { return padInput == "0, 6" || padInput == "0, 9"; }

}  // namespace dx::game
