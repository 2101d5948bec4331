// A display layer that records every call in order and answers asset reads from a set of
// present paths; anything else is missing.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/display_layer.h"

namespace dx::testing {

// Plays both the layer and its stage, so the calls to either land in one list and their relative
// order can be compared. Tests set the public fields before the run and read the records after it.
// The methods that can throw record their call first, so a failed step still shows up in calls.
class FakeDisplayLayer : public DisplayLayer, public Stage {
 public:
  std::vector<std::string> calls;
  // Holds full paths, image set folder included; left empty, every asset read reports a missing
  // file.
  std::set<std::string> presentFiles;
  std::vector<std::string> missingReported;
  // With main in the list start-up calls it; a test that replaces the list without it gets the
  // document class added instead.
  std::vector<std::string> statics = {"main"};
  std::filesystem::path exePath = "/opt/durvantex/bin/durvantex";
  bool failWorkingDirectory = false;
  bool failCreate = false;
  PackageRecord package;
  WindowParams window;
  std::vector<std::shared_ptr<DisplayObject>> children;

  void setPackage(const PackageRecord& r) override {
    package = r;
    calls.push_back("setPackage");
  }
  // The ready callback runs before create returns, so the rest of start-up nests inside this call.
  // With failCreate set it never runs.
  void create(std::function<void()> onReady, const WindowParams& p) override {
    window = p;
    calls.push_back("create");
    if (failCreate) throw std::runtime_error("no display device");
    onReady();
  }
  Stage& currentStage() override { return *this; }
  void setAlign(StageAlign a) override { calls.push_back(a == StageAlign::TopLeft ? "align TopLeft" : "align other"); }
  void setScaleMode(StageScaleMode m) override {
    calls.push_back(m == StageScaleMode::NoScale ? "scaleMode NoScale" : "scaleMode other");
  }
  void setDisplayState(StageDisplayState) override { calls.push_back("displayState"); }
  void addChild(std::shared_ptr<DisplayObject> child) override {
    children.push_back(std::move(child));
    calls.push_back("addChild");
  }
  void createLoaderInfo() override { calls.push_back("createLoaderInfo"); }
  std::filesystem::path executablePath() override { return exePath; }
  void setWorkingDirectory(const std::filesystem::path& dir) override {
    calls.push_back("setWorkingDirectory " + dir.string());
    if (failWorkingDirectory) throw std::runtime_error("permission denied");
  }
  void initializeAssets() override { calls.push_back("initializeAssets"); }
  std::optional<std::string> getText(const std::string& path) override {
    calls.push_back("getText " + path);
    // The text carries its path, so a test can tell which file was read.
    if (presentFiles.count(path)) return "text of " + path;
    missingReported.push_back(path);
    return std::nullopt;
  }
  std::shared_ptr<const BitmapData> getBitmapData(const std::string& path, bool useCache) override {
    calls.push_back("getBitmapData " + path + (useCache ? " cached" : " uncached"));
    // A present image is a single opaque white pixel; its content does not depend on the path.
    if (presentFiles.count(path)) return std::make_shared<BitmapData>(BitmapData{1, 1, {0xFFFFFFFFu}});
    missingReported.push_back(path);
    return nullptr;
  }
  std::vector<std::string> rootStaticNames() override { return statics; }
  // Only the name is recorded; no root function runs.
  void callRootStatic(const std::string& name) override { calls.push_back("callRootStatic " + name); }
};

}  // namespace dx::testing
