// Actors in a running scene: recycling, stale handles, regions, mouse, collisions, drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/script/graphics.h"
#include "support/probe_scripts.h"
#include "support/scene_harness.h"

namespace dx::testing {
namespace {

// Builds small scenes out of actor types, placed actors and probe scripts, then steps a running
// engine and checks what the actors and their listeners did. A test fills in types and scene data
// first, sets ProbeHooks::onInit where it needs listeners, and only then calls start, because the
// hook runs as the probe scripts are set up. The listeners write into locals of the test body,
// which the assertions read after step has advanced the engine. Actors are reached by the id given
// to place, which is separate from the id of their type.
class EngineActors : public SceneTest {
 protected:
  void SetUp() override {
    // The hooks are static and outlast a test, and a lambda left from an earlier one would refer
    // to locals that are gone.
    ProbeHooks::reset();
    registerProbes(registry);
    // Pairs of groups that may touch: group 0, used for the moving actors, meets 1, 4 and 6. Solid
    // tiles report as group 1, so without the first pair nothing would land on a floor.
    gameData.collidingGroups = {{0, 1}, {0, 4}, {0, 6}};
  }
  Script& probe() { return *engine().sceneBehavior("Probe"); }
  // Returns the stored type by reference, so a caller can still attach scripts to it before start.
  ActorType& dynamicType(int id, int group) {
    ActorType& t = addType(id, 16, 16, group);
    t.body.kind = BodyDef::Kind::Dynamic;
    t.body.fixedRotation = true;
    t.body.mass = 1;
    return t;
  }
  // A floor of solid tiles along row `row` of a 30-column scene.
  void floor(SceneData& d, int row) {
    TileLayer l;
    l.name = "0";
    // Tiles are 16 units wide, so 30 of them span a scene 480 wide, and row 10 has its top at 160.
    for (int c = 0; c < 30; ++c) l.tiles.push_back({c, row, true, 0x777777});
    d.tileLayers.push_back(l);
  }
};

TEST_F(EngineActors, RecycleInsideAHandlerChainStopsTheRestAndFiresKillListeners) {
  addType(5).scripts = {scriptUse("ActorProbe", "Body")};
  SceneData& d = addScene(1, "S");
  d.scripts = {scriptUse("SceneProbe", "Probe")};
  place(d, 3, 5, 100, 100);
  std::vector<std::string> seen;
  ProbeHooks::onInit = [&](Script& s) {
    // The hook runs for the scene's script as well, which has no owner actor to recycle.
    if (!s.isActorScript()) return;
    ActorRef self = s.ownerActor();
    // self is copied because it is a local of the hook, which has returned by the time the handler
    // runs; seen belongs to the test body and can be held by reference.
    s.addWhenUpdatedListener({}, [&, self, &s = s](double, List) {
      seen.push_back("first");
      s.recycleActor(self);
      seen.push_back(self->isAlive() ? "alive" : "gone");
    });
    s.addWhenUpdatedListener({}, [&](double, List) { seen.push_back("second"); });
    // This timer is tied to the actor and dies with it, while the one below has no owner and still
    // fires.
    s.runLater(
        50, [&] { seen.push_back("boundTimer"); }, self);
    s.runLater(50, [&] { seen.push_back("freeTimer"); });
  };
  start(1);
  probe().addWhenKilledListener(engine().getActor(3), [&] { seen.push_back("killed"); });
  // A step is 10 ms, so a 50 ms timer falls due within six steps.
  step(6);
  // The kill listener runs inside recycleActor, hence "killed" before "gone". "second" is missing
  // although its handler was registered for the same update.
  std::vector<std::string> expected = {"first", "killed", "gone", "freeTimer"};
  EXPECT_EQ(seen, expected);
}

TEST_F(EngineActors, AMissingAnimationIsReportedOncePerActorAndName) {
  addType(5);
  SceneData& d = addScene(1, "S");
  place(d, 3, 5, 100, 100);
  place(d, 4, 5, 200, 100);
  start(1);
  // Drops whatever start logged, so that only the calls below are counted.
  engine().log().clear();
  for (int i = 0; i < 3; ++i) {
    engine().getActor(3)->setAnimation("Run Right");
    engine().getActor(3)->setAnimation("Run Left");
    engine().getActor(4)->setAnimation("Run Right");
  }
  const auto& lines = engine().log().lines();
  auto count = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  // Six requests in all: actor 3 asks three times for each name and actor 4 three times for "Run
  // Right", which leaves two lines for that name and one for "Run Left".
  EXPECT_EQ(count("Animation \"Run Right\" does not exist for actor type 5"), 2) << "once for each actor";
  EXPECT_EQ(count("Animation \"Run Left\" does not exist for actor type 5"), 1);
  EXPECT_EQ(engine().getActor(3)->getAnimation(), "idle") << "the actor keeps the look it had";
}

TEST_F(EngineActors, AStaleHandleIsInertAndKeepsItsLastValues) {
  addType(5);
  addScene(1, "S").scripts = {scriptUse("SceneProbe", "Probe")};
  start(1);
  Script& s = probe();
  ActorRef a = s.createRecycledActor(engine().actorType(5), 40, 50, FRONT);
  a->setActorValue("LOAD", 7);
  s.recycleActor(a);
  // A new actor of the same type right after the recycle is where a stale handle could end up
  // reaching the wrong actor.
  ActorRef b = s.createRecycledActor(engine().actorType(5), 0, 0, FRONT);
  EXPECT_FALSE(a.alive());
  EXPECT_TRUE(b.alive());
  EXPECT_NE(a, b);
  a->setX(300);
  a->setActorValue("LOAD", 1);
  // The write of 300 was dropped, and the handle still answers with the 40 the actor was created
  // at.
  EXPECT_EQ(a->getX(), 40);
  EXPECT_EQ(a->getActorValue("LOAD"), Value(7));
  s.recycleActor(a);  // twice: nothing happens
  ActorRef none;
  EXPECT_FALSE(none->isAlive());
  none->setX(5);  // a null handle too
  EXPECT_EQ(none->getX(), 0);
  EXPECT_NE(b->getID(), a->getID());
}

TEST_F(EngineActors, AnActorInsideARegionAtTheStartEntersItOnce) {
  addType(5);
  SceneData& d = addScene(1, "S");
  d.scripts = {scriptUse("SceneProbe", "Probe")};
  // The zone covers 90 to 140 on both axes, so the actor at 100, 100 starts inside and the one at
  // x 300 below is outside.
  d.regions.push_back({0, "Zone", 90, 90, 50, 50});
  place(d, 3, 5, 100, 100);
  std::vector<std::string> seen;
  ProbeHooks::onInit = [&](Script& s) {
    s.addActorEntersRegionListener(s.getRegion(0),
                                   [&](ActorRef a) { seen.push_back("enter" + std::to_string(a->getID())); });
    s.addActorExitsRegionListener(s.getRegion(0), [&](ActorRef) { seen.push_back("exit"); });
    s.addActorEntersRegionListener(s.getRegion(9), [](ActorRef) {});  // no such region
  };
  start(1);
  step(3);
  ActorRef a = engine().getActor(3);
  EXPECT_TRUE(probe().isInRegion(a, probe().getRegion(0)));
  a->setX(300);
  step(1);
  a->setX(100);
  step(1);
  // Three steps spent inside give a single enter; only leaving and coming back gives another.
  std::vector<std::string> expected = {"enter3", "exit", "enter3"};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(traced("Error in Probe: Cannot add listener function to null region."));
}

TEST_F(EngineActors, MouseDownOnAnActorUsesScreenOrSceneCoordinates) {
  addType(5, 40, 20);
  SceneData& d = addScene(1, "S", 2000, 320);
  d.scripts = {scriptUse("SceneProbe", "Probe")};
  d.cameraX = 1000;
  place(d, 1, 5, 1100, 100);  // on screen at 100, 100
  place(d, 2, 5, 100, 100);   // anchored below
  bool pressedOne = false, pressedTwo = false;
  ProbeHooks::onInit = [&](Script& s) {
    // The state is sampled inside the press listener, so each press overwrites both flags.
    s.addMousePressedListener([&, &s = s] {
      pressedOne = s.getActor(1)->isMouseDown();
      pressedTwo = s.getActor(2)->isMouseDown();
    });
  };
  start(1);
  engine().getActor(2)->anchorToScreen();
  // Once anchored, the actor's position is in screen units: it covers x 300 to 340 whatever the
  // camera shows.
  engine().getActor(2)->setXY(300, 100);
  mouse(110, 110, true);
  step(1);
  EXPECT_TRUE(pressedOne);
  EXPECT_FALSE(pressedTwo);
  // The button has to come up before the next mouse call can count as a new press.
  mouse(110, 110, false);
  step(1);
  // With the camera at 1000 this point is x 1310 in the scene, so actor 2 is hit only if it is
  // tested in screen coordinates.
  mouse(310, 105, true);
  step(1);
  EXPECT_FALSE(pressedOne);
  EXPECT_TRUE(pressedTwo);
}

TEST_F(EngineActors, ALandingIsReportedFromBelowEveryStepWhileItLasts) {
  dynamicType(5, 0).scripts = {scriptUse("ActorProbe", "Feet")};
  SceneData& d = addScene(1, "S", 480, 320);
  d.gravityY = 60;
  d.scripts = {scriptUse("SceneProbe", "Probe")};
  floor(d, 10);  // top at 160
  place(d, 3, 5, 100, 120);
  std::vector<long> fromBottom;
  double normalY = 0;
  ProbeHooks::onInit = [&](Script& s) {
    if (!s.isActorScript()) return;
    s.addCollisionListener(s.ownerActor(), [&](Collision& c) {
      if (c.thisFromBottom && c.thisCollidedWithTile) fromBottom.push_back(engine().stepCount());
      if (!c.points.empty()) normalY = c.points[0].normalY;
      EXPECT_TRUE(c.otherActor->getGroup() == Group{1});
    });
  };
  start(1);
  step(100);
  // Has to be an ASSERT, since front and back below are undefined on an empty vector.
  ASSERT_GT(fromBottom.size(), 30u);
  // Resting on the floor: reported in every step from the landing on.
  EXPECT_EQ(fromBottom.back() - fromBottom.front() + 1, static_cast<long>(fromBottom.size()));
  EXPECT_GT(normalY, 0);
  // The floor's top at 160 less the actor's height of 16.
  EXPECT_NEAR(engine().getActor(3)->getY(), 144, 1);
}

TEST_F(EngineActors, SensorsReportWithoutResponseAndUnpairedGroupsNeverMeet) {
  dynamicType(5, 0).scripts = {scriptUse("ActorProbe", "Feet")};
  ActorType& sensor = addType(6, 100, 20, 6);
  sensor.body.kind = BodyDef::Kind::Static;
  ShapeDef sh;
  // The sensor flag sits on the shape, not on the body: contacts are reported but the falling
  // actor is not stopped.
  sh.w = 100, sh.h = 20, sh.sensor = true;
  sensor.shapes.push_back(sh);
  ActorType& ghost = addType(7, 100, 20, 9);  // group 9 meets nobody
  ghost.body.kind = BodyDef::Kind::Static;
  SceneData& d = addScene(1, "S", 480, 600);
  d.gravityY = 60;
  d.scripts = {scriptUse("SceneProbe", "Probe")};
  place(d, 3, 5, 100, 0);
  place(d, 4, 6, 60, 100);
  place(d, 5, 7, 60, 200);
  int sensorContacts = 0, ghostContacts = 0;
  ProbeHooks::onInit = [&](Script& s) {
    if (!s.isActorScript()) return;
    s.addCollisionListener(s.ownerActor(), [&](Collision& c) {
      // These are actor ids: 4 is the sensor and 5 the ghost, not the falling type 5.
      if (c.otherActor->getID() == 4 && c.thisCollidedWithSensor) ++sensorContacts;
      if (c.otherActor->getID() == 5) ++ghostContacts;
    });
  };
  start(1);
  step(150);
  EXPECT_GT(sensorContacts, 0);
  EXPECT_EQ(ghostContacts, 0);
  // The ghost spans y 200 to 220, so a top edge beyond 220 means the actor has cleared it.
  EXPECT_GT(engine().getActor(3)->getY(), 220);  // fell through both
}

TEST_F(EngineActors, ARecycleInsideACollisionHandlerStopsThatActorsLaterHandlers) {
  dynamicType(5, 0).scripts = {scriptUse("ActorProbe", "Feet")};
  SceneData& d = addScene(1, "S");
  d.gravityY = 60;
  d.scripts = {scriptUse("SceneProbe", "Probe")};
  floor(d, 10);
  // The actor's bottom starts at 146, 14 above the floor, so some updates run before the landing.
  place(d, 3, 5, 100, 130);
  int first = 0, second = 0, updates = 0;
  ProbeHooks::onInit = [&](Script& s) {
    if (!s.isActorScript()) return;
    ActorRef self = s.ownerActor();
    s.addCollisionListener(self, [&, self, &s = s](Collision&) {
      ++first;
      s.recycleActor(self);
    });
    s.addCollisionListener(self, [&](Collision&) { ++second; });
    s.addWhenUpdatedListener({}, [&](double, List) { ++updates; });
  };
  start(1);
  step(60);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // Shows that the actor lived and updated during the fall, so the zero for the second handler
  // comes from the recycle.
  EXPECT_GT(updates, 0);
  EXPECT_FALSE(engine().getActor(3).alive());
}

TEST_F(EngineActors, TheFrameDrawsLayersThenAnchoredActorsThenHandlerText) {
  addType(5);
  SceneData& d = addScene(1, "S");
  d.scripts = {scriptUse("SceneProbe", "Probe")};
  place(d, 1, 5, 10, 10).layer = FRONT;
  place(d, 2, 5, 20, 10).layer = BACK;
  ProbeHooks::onInit = [&](Script& s) {
    // The fractions tell cutting from rounding: 12.7 must come out as 12, where rounding would
    // give 13.
    s.addWhenDrawingListener([](Graphics& g, double, double) { g.drawString("SCORE 59", 12.7, 30.2); });
  };
  start(1);
  engine().getActor(1)->anchorToScreen();
  // Draws without a step, so that the last frame reflects the anchoring done after start.
  engine().draw();
  std::vector<std::string> order;
  for (const DrawCommand& c : engine().lastFrame().commands) {
    if (c.kind == DrawCommand::Kind::Actor) order.push_back("actor" + std::to_string(c.actorId));
    if (c.kind == DrawCommand::Kind::Text) {
      order.push_back(c.text);
      EXPECT_EQ(c.x, 12);
      EXPECT_EQ(c.y, 30);
    }
  }
  std::vector<std::string> expected = {"actor2", "actor1", "SCORE 59"};
  EXPECT_EQ(order, expected);
}

TEST_F(EngineActors, AHeldActorStandsAgainstGravityAndPushesAndLettingGoGivesBackItsSpeed) {
  dynamicType(5, 0);
  addType(6);  // no body: it moves by its own speed
  SceneData& d = addScene(1, "S");
  d.gravityY = 60;
  d.scripts = {scriptUse("SceneProbe", "Probe")};
  place(d, 1, 5, 100, 100);
  place(d, 2, 6, 200, 100);
  start(1);
  struct Case {
    int id;
    double vx, vy;
  };
  // One actor with a dynamic body and one without, so both ways of moving are held and released.
  const Case cases[] = {{1, 4, -3}, {2, -2, 1}};
  std::map<int, std::pair<double, double>> where;
  for (const Case& c : cases) {
    ActorRef a = engine().getActor(c.id);
    a->setXVelocity(c.vx);
    a->setYVelocity(c.vy);
    a->holdStill();
    a->holdStill();  // a second hold keeps the first one's speed
    where[c.id] = {a->getX(), a->getY()};
  }
  for (int i = 0; i < 50; ++i) {
    // The push acts on the body and the write below on the plain speed; neither may move a held
    // actor or replace the speed saved for letGo.
    engine().getActor(1)->push(1, 0, 30);
    engine().getActor(2)->setXVelocity(9);  // a script that writes a speed meanwhile
    step(1);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE("actor " + std::to_string(c.id));
    ActorRef a = engine().getActor(c.id);
    EXPECT_DOUBLE_EQ(a->getX(), where[c.id].first);
    EXPECT_DOUBLE_EQ(a->getY(), where[c.id].second);
    a->letGo();
    a->letGo();  // a second let-go changes nothing
    EXPECT_FALSE(a->isHeldStill());
    EXPECT_NEAR(a->getXVelocity(), c.vx, 1e-4);
    EXPECT_NEAR(a->getYVelocity(), c.vy, 1e-4);
  }
  step(1);
  // A step moves an actor by a tenth of its speed: from 200 at speed -2 to 199.8.
  EXPECT_NEAR(engine().getActor(2)->getX(), where[2].first + cases[1].vx * 0.1, 1e-9);
  // From 100 at speed 4 to 100.4. Only x is compared, because gravity changes the vertical speed
  // again after the release.
  EXPECT_NEAR(engine().getActor(1)->getX(), where[1].first + cases[0].vx * 0.1, 1e-3);
}

}  // namespace
}  // namespace dx::testing
