// The display layer below the engine, as far as the start-up uses it: the package record,
// the one window, the root display object's stage, the working directory, the asset library
// and the engine root class's statics. The game runs on one implementation over the engine
// and the SDL backend; tests use a fake that records every call.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/rgba_image.h"

namespace dx {

struct PackageRecord {
  std::string company;
  std::string file;
  std::string packageName;
  std::string version;
};

// Window flags, as the display layer numbers them.
namespace window_flags {
constexpr int kFullScreen = 1;
constexpr int kBorderless = 2;
constexpr int kResizable = 4;
constexpr int kHardware = 8;
constexpr int kVsync = 16;
constexpr int kHardwareAntialias = 32;
constexpr int kHardwareAntialiasHigh = 96;
constexpr int kAllowShaders = 128;
constexpr int kRequireShaders = 256;
constexpr int kDepthBuffer = 512;
constexpr int kStencilBuffer = 1024;
}  // namespace window_flags

struct WindowParams {
  int width = 0;
  int height = 0;
  double frameRate = 0;
  uint32_t color = 0;
  int flags = 0;
  std::string title;
  std::string icon;  // empty: none
};

enum class StageAlign { TopLeft, Top, Left, Centre };
enum class StageScaleMode { NoScale, ShowAll, ExactFit, NoBorder };
enum class StageDisplayState { Normal, FullScreenInteractive };

class Stage {
 public:
  virtual ~Stage() = default;
  virtual void setAlign(StageAlign align) = 0;
  virtual void setScaleMode(StageScaleMode mode) = 0;
  virtual void setDisplayState(StageDisplayState state) = 0;
};

class DisplayObject {
 public:
  virtual ~DisplayObject() = default;
};

// Decoded pixels of an image file, 32-bit RGBA, row by row.
using BitmapData = RgbaImage;

class DisplayLayer {
 public:
  virtual ~DisplayLayer() = default;

  // Lib.setPackage: recorded, no effect on play.
  virtual void setPackage(const PackageRecord& record) = 0;
  // Lib.create: opens the window and calls onReady once it exists. Whether the call returns
  // before or after the window's loop ends is the layer's matter.
  virtual void create(std::function<void()> onReady, const WindowParams& params) = 0;

  // Lib.current: the root display object, its stage and its children.
  virtual Stage& currentStage() = 0;
  virtual void addChild(std::shared_ptr<DisplayObject> child) = 0;
  // LoaderInfo.create: fresh loader information for the root. May throw.
  virtual void createLoaderInfo() = 0;

  // The running program's full path, and the process's working directory. Either may throw.
  virtual std::filesystem::path executablePath() = 0;
  virtual void setWorkingDirectory(const std::filesystem::path& dir) = 0;

  // Assets: registers the default library once; then synchronous reads by path
  // ("assets/graphics/3x/font-1084.fnt"). A missing file is reported by the layer and yields
  // nothing; it never throws.
  virtual void initializeAssets() = 0;
  virtual std::optional<std::string> getText(const std::string& path) = 0;
  virtual std::shared_ptr<const BitmapData> getBitmapData(const std::string& path, bool useCache) = 0;

  // The engine root class's static members, in declaration order, and a call of one of
  // them by name with no arguments.
  virtual std::vector<std::string> rootStaticNames() = 0;
  virtual void callRootStatic(const std::string& name) = 0;
};

}  // namespace dx
