// The pattern every prompt of the tutorial follows. A step owns a flag that is true while it
// is the current step ("TutorialIndex" equals its number), recomputed a moment after every
// change of the step; while it is current and the prompts may show, its lines are drawn
// near the bottom of the screen (at the top on touch screens). The lines hide while the
// HUD's magazine is empty (its reload hint stands there then) and, after a preferences tab
// change, while the game is paused.
// Most steps become current when the hero walks into their region, which raises the step
// counter to the step's number; they never lower it. A scene restarted at a step (the hero
// drowned there, say) shows that step's prompt again from the start.
#pragma once

#include <functional>
#include <string>

#include "platform/script/graphics.h"
#include "platform/script/script.h"

namespace dx {

class TutorialStep : public SceneScript {
 public:
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(double, _Y1, "Y1", 0);
  DX_ATTR(double, _Y2, "Y2", 0);
  DX_ATTR(bool, _ShowText, "ShowText", true);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);  // kept for the content; no step reads it
  DX_ATTR(double, _Load, "Load", 5.0);

 protected:
  // How long after a change of the step most steps recompute their flags.
  static constexpr double kGiveWayDelay = 100;
  // number: the step's place in the tutorial; updateDelay: how long after a change of the
  // step it recomputes its flag.
  TutorialStep(Engine& engine, int number, double updateDelay = kGiveWayDelay);

  // The step's own flag (_02 … _14).
  virtual Attr<bool>& stepFlag() = 0;
  // Whether a scene restarted at this step shows its prompt again; a step whose scenery the
  // restart takes away says no.
  virtual bool showsAgainAfterRestart() const { return true; }
  int number() const { return number_; }

  // The first things every step does in init: the touch switch, the line positions from the
  // controller a moment later, once every behaviour of the scene exists, and the prompt of a
  // scene restarted at this step.
  void beginStep();
  // Entering the region with the hero makes this step current.
  void watchRegion(const RegionRef& region);
  // Runs fn when the actor is killed or recycled, while the step is enabled.
  void whenKilled(const ActorRef& actor, std::function<void()> fn);
  // Raises the step counter to n and tells the scene, unless it is already there or beyond.
  void raiseTo(int n);
  // Writes the counter and tells the scene.
  void announce(int n);
  // The drawing handler; draw runs only while the step shows.
  void drawWhenShowing(std::function<void(Graphics&)> draw);
  // A line at a touch position (line 1 at _Y1, line 2 at _Y2).
  void drawLine(Graphics& g, const std::string& text, double y);
  // Runs fn when the attribute is announced true; a disabled step ignores it, a value of
  // another kind is a failed cast.
  void whenTrue(const AttributeBase& attr, std::function<void()> fn);
  // Sets the timer true once the wait for the later texts is over.
  void armTimer(Attr<bool>& timer);

 private:
  void recomputeFlag();
  void giveWay();  // the flag drops once another step is current
  void followLoad();
  void followPause();

  int number_;
  double updateDelay_;
  bool placed_ = false;  // the lines' places are read from the controller
};

}  // namespace dx
