// Sprite visibility, the invisible sprite, always-simulate and the background behaviour.
#include <gtest/gtest.h>

#include <string>

#include "support/scene_harness.h"

namespace dx::testing {
namespace {

// Starts one-scene setups and checks what the visibility behaviours do to an actor, comparing up
// to four views of it: the behaviour's _IsVisible flag, the actor's drawing switch, the actor
// value it publishes and the draw commands of a frame. Events go in through send and take effect
// within the call, while publishing and drawing need a step. The lookups in sprite and visibility
// need a started scene, so startWithSprite comes first in the tests that use them. The last tests
// build their own scenes for off-screen movement and for focus events.
class SpriteUtilities : public SceneTest {
 protected:
  // One actor 1 of type 5 carrying "Sprite Visibility" with these values.
  void startWithSprite(std::vector<std::pair<std::string, Value>> values = {}, bool enabled = true) {
    addType(5).scripts = {
        scriptUse("Design_286_286_SpriteVisibility", "Sprite Visibility", std::move(values), enabled)};
    SceneData& d = addScene(1, "S");
    place(d, 1, 5, 100, 100);
    start(1);
  }
  ActorRef sprite() { return engine().getActor(1); }
  Script& visibility() { return *sprite()->behavior("Sprite Visibility"); }
  bool isVisible() { return isTrue(visibility().findAttribute("_IsVisible")->toValue()); }
  // The event name gets a fixed prefix, so send("HideSprite") says "_customEvent_HideSprite" to
  // the behaviour.
  void send(const std::string& event) { sprite()->say("Sprite Visibility", "_customEvent_" + event); }
};

// The parameter: "Is Initially Visible?".
class SpriteFirstState : public SpriteUtilities, public ::testing::WithParamInterface<bool> {};

TEST_P(SpriteFirstState, InitialStateSetsDrawingAndIsPublishedFromTheFirstStep) {
  bool initiallyVisible = GetParam();
  startWithSprite({{"Is Initially Visible?", initiallyVisible}});
  // Checked before any step, so the initial state has to be applied while the scene starts.
  EXPECT_EQ(sprite()->isDrawingEnabled(), initiallyVisible);
  EXPECT_EQ(isVisible(), initiallyVisible);
  step(1);
  EXPECT_EQ(sprite()->getActorValue("Is Sprite Visible?"), Value(initiallyVisible));
  // The scene holds a single actor, so the count of actor commands is 1 when it is drawn and 0
  // when it is hidden.
  EXPECT_EQ(drawn(DrawCommand::Kind::Actor).size(), initiallyVisible ? 1u : 0u);
}

TEST_P(SpriteFirstState, TwoTogglesComeBackToTheFirstState) {
  bool initiallyVisible = GetParam();
  startWithSprite({{"Is Initially Visible?", initiallyVisible}});
  // No step runs between the toggles, so flag and drawing switch must both change inside the call.
  send("ToggleSprite");
  EXPECT_EQ(isVisible(), !initiallyVisible);
  EXPECT_EQ(sprite()->isDrawingEnabled(), !initiallyVisible);
  send("ToggleSprite");
  EXPECT_EQ(isVisible(), initiallyVisible);
  EXPECT_EQ(sprite()->isDrawingEnabled(), initiallyVisible);
}

INSTANTIATE_TEST_SUITE_P(Visible, SpriteFirstState, ::testing::Values(true, false),
                         [](const auto& p) { return std::string(p.param ? "StartsShown" : "StartsHidden"); });

TEST_F(SpriteUtilities, TheStateIsPublishedUnderTheConfiguredKeyEveryStep) {
  // The parameter name must match the behaviour's own spelling, "Visiblity", for the key to be
  // set.
  startWithSprite({{"Visiblity Message", "Door Shown"}});
  step(1);
  EXPECT_EQ(sprite()->getActorValue("Door Shown"), Value(true));
  send("HideSprite");
  step(1);
  EXPECT_EQ(sprite()->getActorValue("Door Shown"), Value(false));
  // A configured key replaces the default one, so nothing may appear under "Is Sprite Visible?".
  EXPECT_TRUE(sprite()->getActorValue("Is Sprite Visible?").isNull());
}

TEST_F(SpriteUtilities, ShowOnAVisibleSpriteNotifiesButLeavesDrawingAlone) {
  startWithSprite();
  // Watching begins after the start, so the list holds only what the event causes.
  auto& notices = watch(visibility(), "_IsVisible");
  sprite()->disableActorDrawing();  // someone else hid the image
  send("ShowSprite");
  // The flag was already true, so the event must not switch drawing back on, yet it still sends
  // one notice carrying true.
  EXPECT_FALSE(sprite()->isDrawingEnabled());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], Value(true));
}

TEST_F(SpriteUtilities, HideOnAHiddenSpriteDisablesDrawingAgainWithoutANotice) {
  startWithSprite({{"Is Initially Visible?", false}});
  auto& notices = watch(visibility(), "_IsVisible");
  // Now the flag says hidden while the image is on. Hiding must switch drawing off whatever the
  // flag says, but the unchanged flag sends no notice.
  sprite()->enableActorDrawing();
  send("HideSprite");
  EXPECT_FALSE(sprite()->isDrawingEnabled());
  EXPECT_TRUE(notices.empty());
}

TEST_F(SpriteUtilities, ADisabledBehaviourStopsPublishing) {
  startWithSprite();
  step(1);
  sprite()->disableBehavior("Sprite Visibility");
  // A text that the behaviour would not publish itself. One more publication in the two steps
  // would replace it with a boolean.
  sprite()->setActorValue("Is Sprite Visible?", Value("stale"));
  step(2);
  EXPECT_EQ(sprite()->getActorValue("Is Sprite Visible?"), Value("stale"));
}

TEST_F(SpriteUtilities, InvisibleSpriteHidesTheImageOfALiveActor) {
  addType(5).scripts = {scriptUse("Design_288_288_InvisibleSprite")};
  // The second type carries no script and serves as the control: its one draw command shows that
  // the frame does draw actors.
  addType(6);
  SceneData& d = addScene(1, "S");
  place(d, 1, 5, 100, 100);
  place(d, 2, 6, 200, 100);
  start(1);
  step(1);
  EXPECT_TRUE(engine().getActor(1)->isAlive());
  EXPECT_FALSE(engine().getActor(1)->isDrawingEnabled());
  auto actors = drawn(DrawCommand::Kind::Actor);
  ASSERT_EQ(actors.size(), 1u);
  EXPECT_EQ(actors[0].typeId, 6);
}

TEST_F(SpriteUtilities, AnAlwaysSimulatedActorKeepsMovingOffScreen) {
  addType(5).scripts = {scriptUse("Design_123_123_AlwaysSimulate")};
  // The scene is 2000 wide, so x 1500 lies inside it and still outside the view.
  SceneData& d = addScene(1, "S", 2000, 320);
  place(d, 1, 5, 1500, 100);  // far right of the view
  start(1);
  ActorRef a = engine().getActor(1);
  ASSERT_FALSE(a->isOnScreen());
  a->setXVelocity(10);  // 1 px a step
  step(10);
  EXPECT_DOUBLE_EQ(a->getX(), 1510);
}

TEST_F(SpriteUtilities, FocusChangesReachTheBackgroundBehaviourHarmlessly) {
  SceneData& d = addScene(1, "S");
  d.scripts = {scriptUse("Design_781_781_BackgroundApp", "Background")};
  start(1);
  // Counted after the start, so only lines added by the focus events would make a difference.
  size_t traceLines = engine().log().lines().size();
  for (auto type : {DeviceEvent::Type::FocusLost, DeviceEvent::Type::FocusGained}) {
    DeviceEvent e;
    e.type = type;
    engine().queueDeviceEvent(e);
    step(1);
  }
  EXPECT_EQ(engine().log().lines().size(), traceLines);
  EXPECT_EQ(engine().currentSceneId(), 1);
}

}  // namespace
}  // namespace dx::testing
