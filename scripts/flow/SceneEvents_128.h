// "Story", the intro of a new game: seven pictures, each fading in with a slow zoom, a white
// veil, then the title card with "TUTORIAL" and "Learn to play DURVANTEX" rising from below;
// at 45.65 s it enters the tutorial through "Loading". The skip button ends it earlier and
// freezes it where it stands.
#pragma once

#include <array>

#include "platform/script/script.h"

namespace dx {

class SceneEvents_128 : public SceneScript {
 public:
  static constexpr double kClimbMs = 20, kRecycleMs = 400, kLeaveFade = 0.5;

  explicit SceneEvents_128(Engine& engine);
  void init() override;

  DX_ATTR(bool, _SceneStart, "SceneStart", false);
  DX_ATTR(ActorRef, _SkipButton, "SkipButton");
  DX_ATTR(ActorRef, _Scene1, "Scene1");
  DX_ATTR(ActorRef, _Scene2, "Scene2");
  DX_ATTR(ActorRef, _Scene3, "Scene3");
  DX_ATTR(ActorRef, _Scene4, "Scene4");
  DX_ATTR(ActorRef, _Scene5, "Scene5");
  DX_ATTR(ActorRef, _Scene6, "Scene6");
  DX_ATTR(ActorRef, _Scene7, "Scene7");
  DX_ATTR(ActorRef, _White, "White");
  DX_ATTR(bool, _Clock2, "Clock2", false);
  DX_ATTR(bool, _Clock3, "Clock3", false);
  DX_ATTR(bool, _Clock4, "Clock4", false);
  DX_ATTR(bool, _Clock5, "Clock5", false);
  DX_ATTR(bool, _Clock6, "Clock6", false);
  DX_ATTR(bool, _Clock7, "Clock7", false);
  DX_ATTR(ActorRef, _Scene8, "Scene8");
  DX_ATTR(bool, _Clock8, "Clock8", false);
  DX_ATTR(bool, _cue1, "cue1", false);
  DX_ATTR(bool, _cue2, "cue2", false);
  DX_ATTR(double, _SkiptoScene, "Skip to Scene", -1);
  DX_ATTR(bool, _Skip, "Skip", false);
  DX_ATTR(double, _VerticalClimb, "VerticalClimb", 400);

 private:
  // Runs the step after the delay unless the intro was skipped by then.
  void after(double ms, std::function<void()> step);
  bool phaseActs(const Value& v) const;
  Attr<ActorRef>& picture(int n);
  Attr<bool>& clock(int n);
  void prepare(int n);
  void show(int n);
  void fadeOut(int n);
  void showPicture(int n);
  void showLastPicture();
  void showTitleCard();
  void prepareWhite();
  void readyTheTutorial();
};

}  // namespace dx
