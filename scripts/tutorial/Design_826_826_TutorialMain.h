// "Tutorial_Main", the controller of the tutorial. Two seconds after a fresh start it puts the
// opening question up; after a restart of the scene it keeps the question away, so the run
// goes on from the step reached, unless the restart came before the question was answered:
// then it starts afresh, unpaused, and asks again. It owns the heights of the prompt lines, shows the panel
// behind them, and ends the tutorial as lost when the mission time runs out.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_826_826_TutorialMain : public SceneScript {
 public:
  explicit Design_826_826_TutorialMain(Engine& engine);
  void init() override;

  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(double, _Index, "Index", 0);
  DX_ATTR(ActorRef, _TextBox, "TextBox");
  DX_ATTR(double, _Y1, "Y1", 50);
  DX_ATTR(double, _Y2, "Y2", 70);
  DX_ATTR(bool, _TextBox1, "Text Box 1", false);
  DX_ATTR(bool, _ShowText, "ShowText", true);
  DX_ATTR(std::string, _MissingText, "Missing Text", "Keep walking right!");
  DX_ATTR(bool, _Respawned, "Respawned", false);
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(double, _Load, "Load", 5);

 private:
  void startTest();
  void liftLeftoverPause();
  void showBox();
  void hideBox();
};

}  // namespace dx
