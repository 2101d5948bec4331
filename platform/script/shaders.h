// The full-screen effects a script can put over the frame: film grain and scanlines. A script
// builds one, sets it up and calls enable(); the engine shows one effect at a time, so
// enabling one replaces the one shown. Script::clearShaders() removes it.
#pragma once

#include <string>

namespace dx {

class Script;

struct ScreenEffect {
  std::string kind = "grain";  // "grain" or "scanlines"
  double grainAmount = 0.05, colorAmount = 0.6, grainSize = 1.6, luminance = 1.0;
  double scale = 2.0;  // scanlines
  bool color = false;
};

class GrainShader {
 public:
  explicit GrainShader(Script& owner) : owner_(owner) {}
  void setGrainAmount(double v) { effect_.grainAmount = v; }
  void enableColor() { effect_.color = true; }
  void disableColor() { effect_.color = false; }
  void setColorAmount(double v) { effect_.colorAmount = v; }
  void setGrainSize(double v) { effect_.grainSize = v; }
  void setLuminance(double v) { effect_.luminance = v; }
  void enable();
  const ScreenEffect& effect() const { return effect_; }

 private:
  Script& owner_;
  ScreenEffect effect_;
};

class ScanlineShader {
 public:
  // The effect's own scale is 1.
  explicit ScanlineShader(Script& owner, double scale = 1) : owner_(owner) {
    effect_.kind = "scanlines";
    effect_.scale = scale;
  }
  void enable();
  const ScreenEffect& effect() const { return effect_; }

 private:
  Script& owner_;
  ScreenEffect effect_;
};

}  // namespace dx
