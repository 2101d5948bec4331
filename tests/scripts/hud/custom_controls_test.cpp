// The control map store: binding and adding keys by code and by name, exporting the map as
// the "controls" texts and applying them back, and saved texts that bind nothing wrong.
#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "scripts/common/CustomControls.h"

namespace dx::testing {
namespace {

// The scene holds only a probe script, whose one purpose is to be the Script that the
// CustomControls functions take. The default-bindings script is left out, so the start-up keys
// such as 219, 65 and 66 for Fire are still in place.
class ControlStore : public HudFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because mission() and begin() build on it.
    HudFixture::SetUp();
    mission("05", {scriptUse("SceneProbe", "Probe")}, false);
    begin();
  }
  Script& s() { return behaviour("Probe"); }
  std::vector<double> keys(const std::string& control) {
    std::vector<double> out;
    if (List l = engine().input().codes(control))
      for (const Value& v : *l) out.push_back(asNumber(v));
    return out;
  }
  // Builds a new list on every call, so no two controls end up sharing one.
  void bind(const std::string& control, std::initializer_list<Value> codes) {
    engine().input().define(control, makeList(codes));
  }
  using Keys = std::vector<double>;
};

TEST_F(ControlStore, BindingAndAddingKeysByCodeAndByName) {
  struct Case {
    const char* what;
    std::function<void(Script&)> op;
    const char* control;
    // An empty "before" means that the control is not defined at all, which keeps Kick2 and Kick3
    // truly new.
    Keys before, after;
    std::vector<std::string> lines;
  };
  // Adding a key that is already there removes its first occurrence only and then appends it: 65,
  // 88, 65 becomes 88, 65, 65. Key names are matched by exact case, so "SPACE" gives 32 while
  // "space" is unknown and leaves the keys alone.
  const Case cases[] = {
      {"set drops the earlier keys",
       [](Script& s) { CustomControls::setControl(s, "Fire", 88); },
       "Fire",
       {219, 65, 66},
       {88},
       {"Set control Fire to key code 88."}},
      {"set defines a new control",
       [](Script& s) { CustomControls::setControl(s, "Kick2", 75); },
       "Kick2",
       {},
       {75},
       {"Set control Kick2 to key code 75."}},
      {"set by name",
       [](Script& s) { CustomControls::setControlByName(s, "Jump", "SPACE"); },
       "Jump",
       {186},
       {32},
       {"Set control Jump to key SPACE."}},
      {"an unknown name changes nothing",
       [](Script& s) { CustomControls::setControlByName(s, "Jump", "space"); },
       "Jump",
       {186},
       {186},
       {"Set control Jump to key space.", "Failed to set control Jump to unknown key space."}},
      {"add appends a new key",
       [](Script& s) { CustomControls::addKeyToControl(s, "Left", 65); },
       "Left",
       {37},
       {37, 65},
       {"Add key code 65 to control Left."}},
      {"add moves a key to the end",
       [](Script& s) { CustomControls::addKeyToControl(s, "Left", 65); },
       "Left",
       {65, 88, 65},
       {88, 65, 65},
       {}},
      {"add by name",
       [](Script& s) { CustomControls::addKeyToControlByName(s, "Left", "A"); },
       "Left",
       {37},
       {37, 65},
       {"Add key A to control Left."}},
      {"add by an unknown name",
       [](Script& s) { CustomControls::addKeyToControlByName(s, "Left", "Q_KEY"); },
       "Left",
       {37},
       {37},
       {"Add key Q_KEY to control Left.", "Failed to add unknown key Q_KEY to control Left."}},
      {"add to a control without keys",
       [](Script& s) { CustomControls::addKeyToControl(s, "Kick3", 70); },
       "Kick3",
       {},
       {70},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.before.empty()) {
      List l = makeList();
      for (double k : c.before) l->push_back(k);
      engine().input().define(c.control, l);
    }
    c.op(s());
    EXPECT_EQ(keys(c.control), c.after);
    for (const std::string& line : c.lines) EXPECT_TRUE(traced(line)) << line;
  }
}

TEST_F(ControlStore, AddingKeepsTheListTheEngineConsults) {
  List live = makeList({37});
  engine().input().define("Left", live);
  CustomControls::addKeyToControl(s(), "Left", 65);
  // List is used like a pointer, so this asks for the very same list and not just equal contents.
  // Swapping in a new list would leave holders of the old one without the added key.
  EXPECT_EQ(engine().input().codes("Left"), live);
}

TEST_F(ControlStore, ExportThenApplyRestoresEveryControl) {
  bind("Fire", {88, 67});
  bind("Empty", {});
  List config = CustomControls::getControlConfig(s());
  bool fire = false, empty = false;
  for (const Value& e : *config) {
    fire |= e == Value("Fire;88,67");
    empty |= e == Value("Empty;");
  }
  EXPECT_TRUE(fire);
  EXPECT_TRUE(empty) << "a control without keys exports its name and the separator";
  EXPECT_TRUE(traced("Fire;88,67"));
  // Equal sizes mean one entry per control, including those without keys.
  EXPECT_EQ(config->size(), engine().input().controlNames().size());

  std::map<std::string, Keys> before;
  // The bindings are copied out before they are overwritten below, since they are what the applied
  // texts must bring back.
  for (const std::string& name : engine().input().controlNames()) before[name] = keys(name);
  // Every control is moved to key 90 so that the apply step has something to undo. "Empty" is left
  // out because an entry without keys changes nothing, so its empty binding could not be restored
  // from a 90.
  for (const std::string& name : engine().input().controlNames())
    if (name != "Empty") bind(name, {90});
  CustomControls::applyControlConfig(s(), Value(config));
  for (const auto& [name, codes] : before) EXPECT_EQ(keys(name), codes) << name;
  EXPECT_TRUE(traced("Set control Fire to keys [88,67]."));
}

TEST_F(ControlStore, SavedTextsBindOnlyKnownControlsToRealKeys) {
  struct Case {
    Value entry;
    Keys fire;  // what "Fire" (bound to 88 before) holds after
    const char* line;
  };
  // A name this long must not reach the log in full; the matching row looks for the "..." that
  // marks the cut.
  const std::string longName(5000, 'F');
  // Keys must be plain whole numbers in range: a leading space, hex, a fraction, a minus sign, 300
  // and an overflowing number are each dropped. If none is left the old binding stays. Only the
  // part between the first two semicolons counts, and at most eight keys are kept, so ten codes
  // from 65 to 74 end at 72. A line break in a name is logged as "?", which keeps the message on
  // one line.
  const Case cases[] = {
      {Value("Fire;67"), {67}, "Set control Fire to keys [67]."},
      {Value("Fire;88,x"), {88}, "Dropped 1 key(s) from the saved control \"Fire;88,x\""},
      {Value("Fire;"), {88}, "it names no key; Fire keeps [88]"},
      {Value("Fire"), {88}, "it names no control of the game"},
      {Value("Fire;0"), {88}, "it names no key"},
      {Value("Fire;-5,300,99999999999999999999"), {88}, "Dropped 3 key(s)"},
      {Value("Fire; 67,0x43,6.7"), {88}, "Dropped 3 key(s)"},
      {Value("Fire;67;90"), {67}, "Set control Fire to keys [67]."},
      {Value("Fire;65,66,67,68,69,70,71,72,73,74"), {65, 66, 67, 68, 69, 70, 71, 72}, "Dropped 2 key(s)"},
      {Value("NoSuchControl;67"), {88}, "Refused the saved control \"NoSuchControl;67\""},
      {Value(longName + ";67"), {88}, "..."},
      {Value(std::string("Fi\nre;67")), {88}, "\"Fi?re;67\""},
      {Value(42), {88}, "Refused a saved control that is not a text: 42."},
      {Value(makeList({"Fire;67"})), {88}, "not a text"},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters so that the 5000-letter row does not flood a failure message.
    SCOPED_TRACE(toText(c.entry).substr(0, 60));
    // Binding Fire again and clearing the log let each row be judged by its own effect, not by
    // what an earlier row left behind.
    bind("Fire", {88});
    engine().log().clear();
    CustomControls::applyControlConfig(s(), Value(makeList({c.entry})));
    EXPECT_EQ(keys("Fire"), c.fire);
    EXPECT_TRUE(traced(c.line)) << c.line;
    EXPECT_EQ(engine().input().codes("NoSuchControl"), nullptr) << "no control is made up";
  }
}

TEST_F(ControlStore, DamagedOrOversizedSavedListsAreReadSafely) {
  bind("Fire", {88});
  // Nothing at all, a text, a number and a bool: none is a list, so each must leave Fire as it
  // was, even the text that would be a valid entry inside one.
  for (const Value& config : {Value(), Value("Fire;67"), Value(7), Value(true)}) {
    SCOPED_TRACE(toText(config));
    CustomControls::applyControlConfig(s(), config);
    EXPECT_EQ(keys("Fire"), Keys{88});
  }
  EXPECT_TRUE(traced("Refused saved controls that are not a list: Fire;67."));

  List huge = makeList();
  // Ten thousand equal entries put the last one far past the limit of 256. A later entry would win
  // if it were read, so Fire ending at 67 and not 90 proves that reading stopped.
  for (int i = 0; i < 10000; ++i) huge->push_back("Fire;67");
  huge->push_back("Fire;90");  // past the cap: not read
  CustomControls::applyControlConfig(s(), Value(huge));
  EXPECT_EQ(keys("Fire"), Keys{67});
  EXPECT_TRUE(traced("only the first 256 are read"));

  // The log still holds the refusals from above and must be emptied before checking that nothing
  // is written.
  engine().log().clear();
  CustomControls::applyControlConfig(s(), Value(makeList()));
  EXPECT_TRUE(engine().log().lines().empty()) << "an empty list changes nothing and writes nothing";
}

TEST_F(ControlStore, ALaterEntryForTheSameControlWins) {
  // The second entry replaces the first one's key instead of adding to it, and its own order, 90
  // before 88, is kept.
  CustomControls::applyControlConfig(s(), Value(makeList({"Fire;67", "Fire;90,88"})));
  // The extra parentheses are needed because the preprocessor would otherwise split the macro's
  // arguments at the comma inside the braces.
  EXPECT_EQ(keys("Fire"), (Keys{90, 88}));
}

}  // namespace
}  // namespace dx::testing
