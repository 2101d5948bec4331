#include "config/application_main.h"

#include <exception>
#include <iostream>

#include "platform/backend/backend.h"
#include "platform/script/stage.h"
#include "platform/text/shown_text.h"

namespace dx {

PackageRecord ApplicationMain::packageRecord() {
  // The package name is a placeholder in reverse-domain form; nothing reads it.
  return {"Stencyl", "DURVANTEX_474za", "com.mycompany.mygame", "0.81.0"};
}

WindowParams ApplicationMain::windowParams() {
  // Every value is given, so none of the layer's own defaults applies. Windowed at first:
  // full screen comes later from the engine root.
  return {kStageWidth,
          kStageHeight,
          65.0,
          0x000000,
          window_flags::kHardware | window_flags::kVsync | window_flags::kAllowShaders,
          "DURVANTEX_474za",
          ""};
}

void ApplicationMain::main(DisplayLayer& layer) {
  layer.setPackage(packageRecord());
  layer.create([&layer] { onWindowReady(layer); }, windowParams());
}

void ApplicationMain::onWindowReady(DisplayLayer& layer) {
  layer.currentStage().setAlign(StageAlign::TopLeft);
  layer.currentStage().setScaleMode(StageScaleMode::NoScale);
  try {
    layer.createLoaderInfo();
    layer.setWorkingDirectory(layer.executablePath().parent_path());
  } catch (const std::exception& e) {
    // The game finds its data from the program's own path, so this costs nothing but
    // relative paths given later; say so rather than stay silent.
    std::cerr << "Could not make the program's folder the working directory: " << escapedText(e.what()) << '\n';
  }
  layer.initializeAssets();
  for (const std::string& name : layer.rootStaticNames()) {
    if (name == "main") {
      layer.callRootStatic(name);
      return;
    }
  }
  layer.addChild(std::make_shared<DocumentClass>(layer));
}

int runProgram(DisplayLayer& layer, System& system, const std::function<void()>& registerClasses) {
  try {
    if (registerClasses) registerClasses();
    ApplicationMain::main(layer);
    return 0;
  } catch (const std::exception& e) {
    // A file system error names the paths it failed on as they are.
    system.showErrorBox("Error", escapedText(e.what()));
  } catch (...) {
    system.showErrorBox("Error", "Unknown error during start-up.");
  }
  return -1;
}

}  // namespace dx
