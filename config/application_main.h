// The program's way in: the package record, the one window, and the window-ready step that
// prepares the stage and starts the engine root.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/display_layer.h"

namespace dx {

class System;
class Script;
class MyAssets;

class ApplicationMain {
 public:
  static constexpr const char* kClassName = "ApplicationMain";

  static PackageRecord packageRecord();
  static WindowParams windowParams();

  // Hands the layer the package record and opens the window; the layer calls
  // onWindowReady once the window exists.
  static void main(DisplayLayer& layer);

  // Stage top-left and unscaled, the program's own folder as the working directory (a
  // failure there is logged and start-up goes on), the asset library, then the engine
  // root's static "main"; without one, a DocumentClass joins the root display object.
  static void onWindowReady(DisplayLayer& layer);
};

// The engine root as the program's document class. Only used when the root class offers
// no static "main", which ours always does.
class DocumentClass : public DisplayObject {
 public:
  static constexpr const char* kClassName = "DocumentClass";
  explicit DocumentClass(DisplayLayer& layer) : layer_(layer) {}
  // The root display object's stage, reachable before this object is on the display list.
  Stage& get_stage() const { return layer_.currentStage(); }

 private:
  DisplayLayer& layer_;
};

// A holder for one script and the configuration; nothing creates or reads it.
class MyScripts {
 public:
  static constexpr const char* kClassName = "scripts.MyScripts";
  std::shared_ptr<Script> s;
  std::shared_ptr<MyAssets> a;
};

// Registers every class, then runs ApplicationMain::main, inside one guard. An error that
// escapes shows the message box "Error" with the error's text and gives -1; else 0.
int runProgram(DisplayLayer& layer, System& system, const std::function<void()>& registerClasses);

}  // namespace dx
