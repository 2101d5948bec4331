// The script model: attributes from content, change notification, messages, enabled state.
#include <gtest/gtest.h>

#include "support/probe_scripts.h"
#include "support/scene_harness.h"

namespace dx::testing {
namespace {

// Runs scene and actor probe scripts through a real engine. Tests describe scene 1 as data,
// install hooks where they need them, and call start(1) last, because script creation, value
// assignment and init happen inside it.
class EngineScripts : public SceneTest {
 protected:
  void SetUp() override {
    // The hooks are static and outlive a test. An onInit left over from an earlier test would run
    // with references to locals that no longer exist, and old events would spoil the comparisons.
    ProbeHooks::reset();
    registerProbes(registry);
  }
  // Both the lookup result and the cast are unchecked, so call this after start() and with the
  // name of a SceneProbe of the running scene.
  SceneProbe& probe(const std::string& name) { return *static_cast<SceneProbe*>(engine().sceneBehavior(name)); }
};

TEST_F(EngineScripts, ContentValuesAreAssignedBeforeInitWithoutNotification) {
  int notified = 0;
  double seenInInit = 0;
  ProbeHooks::onInit = [&](Script& s) {
    seenInInit = static_cast<SceneProbe&>(s)._Speed;
    // The listener is in place from init on, so a value assigned with notification after init
    // would raise the count.
    s.addPropertyChangeListener("_Speed", [&](const Value&) { ++notified; });
  };
  // The values use three spellings: the editor's names ("Max Speed", "Flag?"), the field name
  // ("_Label") and the field name without its underscore ("t1").
  addScene(1, "S").scripts.push_back(
      scriptUse("SceneProbe", "Probe", {{"Max Speed", 35}, {"Flag?", 1}, {"_Label", "given"}, {"t1", 9}}));
  start(1);
  EXPECT_EQ(seenInInit, 35);
  EXPECT_EQ(notified, 0);
  EXPECT_TRUE(probe("Probe")._Flag);
  EXPECT_EQ(probe("Probe")._Label.get(), "given");
  EXPECT_EQ(probe("Probe")._t1, 9);  // a name without its underscore finds the field
}

TEST_F(EngineScripts, ContentValuesTheScriptsDoNotKnowAreReportedAndSkipped) {
  addType(5).scripts = {scriptUse("ActorProbe", "Behaviour")};
  SceneData& d = addScene(1, "S");
  d.scripts.push_back(scriptUse("SceneProbe", "Probe", {{"Max Sped", 35}, {"Flag?", 1}}));
  // The two keys differ by one letter, and their speeds by 40 against 50, so the last check shows
  // which entry reached the actor.
  place(d, 7, 5, 0, 0).values = {{"Behaviour", {{"Max Speed", 40}}}, {"Behavour", {{"Max Speed", 50}}}};
  start(1);
  EXPECT_TRUE(traced("Warning: Probe has no attribute \"Max Sped\""));
  EXPECT_TRUE(traced("Warning: actor 7 (Type5) has values for \"Behavour\", which its type does not carry"));
  // This is the part of the warning that follows the script's name, so it would match if the
  // correctly spelled entry were reported too.
  EXPECT_FALSE(traced("\"Behaviour\", which"));
  // The rest still arrives.
  EXPECT_EQ(probe("Probe")._Speed, 20);
  EXPECT_TRUE(probe("Probe")._Flag);
  EXPECT_EQ(engine().getActor(7)->getValue("Behaviour", "Max Speed"), Value(40));
}

TEST_F(EngineScripts, GetValueForSceneReadsByEditorOrFieldName) {
  addScene(1, "S").scripts.push_back(scriptUse("SceneProbe", "Probe"));
  start(1);
  Script& s = probe("Probe");
  EXPECT_EQ(s.getValueForScene("Probe", "Max Speed"), Value(20));
  EXPECT_EQ(s.getValueForScene("Probe", "_Speed"), Value(20));
  // An unknown attribute and an unknown behaviour both read as the null Value, so a caller cannot
  // tell them apart by the result.
  EXPECT_EQ(s.getValueForScene("Probe", "Nothing"), Value());
  EXPECT_EQ(s.getValueForScene("Missing", "Max Speed"), Value());
  EXPECT_TRUE(traced("Warning: Behavior does not exist - Missing"));
}

TEST_F(EngineScripts, ChangeNotificationIsSynchronousNestedAndCarriesItsValue) {
  std::vector<std::string> seen;
  ProbeHooks::onInit = [&](Script& s) {
    auto& p = static_cast<SceneProbe&>(s);
    s.propertyChanged("_Speed", 1);  // before any listener: reaches nobody
    s.addPropertyChangeListener("_Speed", [&](const Value& v) {
      seen.push_back(std::string("a").append(toText(v)));
      // The test for 2 ends the recursion: the nested call delivers 3, which starts no further
      // notification.
      if (v == Value(2)) p.setAndNotify(p._Speed, 3);  // a nested notification
    });
    p.onChange(p._Speed,
               [&](const Value& v) { seen.push_back(std::string("b").append(toText(v))); });  // by the attribute
    p.setAndNotify(p._Speed, 2);
    // The nested call has already set _Speed to 3, so this assignment changes nothing and still
    // adds "a3" and "b3".
    p.setAndNotify(p._Speed, 3);  // unchanged value: listeners run again
  };
  addScene(1, "S").scripts.push_back(scriptUse("SceneProbe", "Probe"));
  start(1);
  // The nested 3 runs both listeners before the outer notification reaches "b" with its own 2.
  std::vector<std::string> expected = {"a2", "a3", "b3", "b2", "a3", "b3"};
  EXPECT_EQ(seen, expected);
}

TEST_F(EngineScripts, ShoutReachesEnabledSceneScriptsOthersGetForwardMessage) {
  SceneData& d = addScene(1, "S");
  // The last argument starts "Off" disabled. It stands between two enabled scripts, so the result
  // shows that it is passed over without ending the round.
  d.scripts = {scriptUse("SceneProbe", "A"), scriptUse("SceneProbe", "Off", {}, false), scriptUse("SceneProbe", "B")};
  start(1);
  // start() has recorded the init events; they are dropped so that the comparison holds the shouts
  // alone.
  ProbeHooks::events.clear();
  // The shouting script is a receiver too, hence "A:Ping" comes first.
  probe("A").shoutToScene("_customEvent_Ping");
  probe("A").shoutToScene("_customEvent_Unknown");
  std::vector<std::string> expected = {"A:Ping", "B:Ping", "A:forward _customEvent_Unknown",
                                       "B:forward _customEvent_Unknown"};
  EXPECT_EQ(ProbeHooks::events, expected);
}

TEST_F(EngineScripts, SayToADisabledOrMissingBehaviourGivesNull) {
  addType(5).scripts = {scriptUse("ActorProbe", "Mover"), scriptUse("ActorProbe", "Sleeper", {}, false)};
  SceneData& d = addScene(1, "S");
  d.scripts = {scriptUse("SceneProbe", "Probe")};
  PlacedActor p;
  p.id = 3;
  p.typeId = 5;
  d.actors.push_back(p);
  start(1);
  ActorRef a = engine().getActor(3);
  ASSERT_TRUE(a.alive());
  // "Sleeper" exists but is disabled, and answers with the same null as the name in the next check
  // that no script has.
  EXPECT_EQ(a->say("Sleeper", "_customEvent_Ping"), Value());
  EXPECT_EQ(a->say("Nobody", "_customEvent_Ping"), Value());
  ProbeHooks::events.clear();
  a->shout("_customEvent_Ping");
  EXPECT_EQ(ProbeHooks::events, std::vector<std::string>{"Mover:Ping"});
}

TEST_F(EngineScripts, InitRunsOnlyWhenEnabledAndAtTheFirstEnableOnce) {
  SceneData& d = addScene(1, "S");
  d.scripts = {scriptUse("SceneProbe", "Probe"), scriptUse("SceneProbe", "Late", {}, false)};
  start(1);
  EXPECT_EQ(ProbeHooks::events, std::vector<std::string>{"Probe:init"});
  Script& s = probe("Probe");
  EXPECT_FALSE(s.isBehaviorEnabledForScene("Late"));
  // The first enable runs the init that was put off at the start. The second must not run it
  // again, or "Late:init" would appear twice.
  s.enableBehaviorForScene("Late");
  s.disableBehaviorForScene("Late");
  s.enableBehaviorForScene("Late");
  std::vector<std::string> expected = {"Probe:init", "Late:init"};
  EXPECT_EQ(ProbeHooks::events, expected);
  EXPECT_FALSE(s.isBehaviorEnabledForScene("Missing"));
}

TEST_F(EngineScripts, InitOrderIsSceneScriptsThenEachPlacedActorInOrder) {
  addType(5).scripts = {scriptUse("ActorProbe", "TypeScript"), scriptUse("ActorProbe", "Behaviour")};
  SceneData& d = addScene(1, "S");
  d.scripts = {scriptUse("SceneProbe", "First"), scriptUse("SceneProbe", "Second")};
  // Both actors share one type, so the order must go through all scripts of actor 7 before the
  // first script of actor 8.
  for (int id : {7, 8}) {
    PlacedActor p;
    p.id = id;
    p.typeId = 5;
    d.actors.push_back(p);
  }
  std::vector<std::string> order;
  ProbeHooks::onInit = [&](Script& s) {
    // The owner's id is appended for actor scripts, as in "TypeScript7". Scene scripts skip the
    // ownerActor() call and keep their bare name.
    order.push_back(s.behaviourName() + (s.isActorScript() ? std::to_string(s.ownerActor()->getID()) : ""));
  };
  start(1);
  std::vector<std::string> expected = {"First", "Second", "TypeScript7", "Behaviour7", "TypeScript8", "Behaviour8"};
  EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace dx::testing
