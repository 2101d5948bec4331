// "Tutorial_01", the opening question: does the player want the tutorial? While it is up the
// game is paused and the hero cannot walk, jump or use recon: he stands still, whatever is
// held. YES (mouse, or the pad's start button with YES chosen) starts step 2; NO ends the
// tutorial as lost. The keyboard does not answer it.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_813_813_Tutorial01 : public SceneScript {
 public:
  explicit Design_813_813_Tutorial01(Engine& engine);
  void init() override;

  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _01, "01", false);
  DX_ATTR(ActorRef, _Background, "Background");
  DX_ATTR(std::string, _Text1, "Text 1", "Yes, I have a brain");
  DX_ATTR(std::string, _Text2, "Text 2", "I am zombie food!");
  DX_ATTR(ActorRef, _button1, "button1");
  DX_ATTR(ActorRef, _button2, "button2");
  DX_ATTR(std::string, _Question, "Question", "Do you want to learn how to survive?");
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(bool, _ShowText, "ShowText", true);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _GamepadPlayLevel, "GamepadPlayLevel", true);
  DX_ATTR(double, _Load, "Load", 5);

 private:
  void findHero();
  void draw(Graphics& g);
  void registerQuestionHandlers();
  void buildQuestion();
  void takeDown();
  void freezeHero();
  void holdHeroStill();
  void releaseHero();
  bool asking() const { return isEnabled() && _01; }
  void pause();
  void accept();
  void declineByMouse();
  void declineByPad();
  void startStep2();
  bool padAnswers() const;
  void highlight();
  void padSelect(const std::string& button);
  void padConfirm(const std::string& button);

  const Sound* click_;
  // Set by the first answer: the question is answered once, however often it is pressed in
  // the moment before it goes.
  bool answered_ = false;
};

}  // namespace dx
