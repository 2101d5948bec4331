#include "scripts/hud/Design_842_842_SceneShaders.h"

#include "platform/script/shaders.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

namespace ga = game::ga;

constexpr double kPauseReadMs = 300;
constexpr double kRebuildMs = 200;
constexpr double kScanlineScale = 2.0;

}  // namespace

void Design_842_842_SceneShaders::init() {
  _FilmGrain = game::gameFlag(*this, ga::kFilmGrain);
  _Scanlines = game::gameFlag(*this, ga::kScanlines);
  _Mobile = game::gameFlag(*this, ga::kIsMobile);
  if (_FilmGrain) showGrain();
  if (_Scanlines) showScanlines();

  // Handlers in this order: within one press the pause read is scheduled before the re-read
  // runs, and its delay keeps the press that opens the pause from rebuilding.
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (isEnabled() && !_Mobile && isKeyDown("ESC")) refreshPaused();
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (isEnabled() && !_Mobile && game::isPadBack(button)) refreshPaused();
  });
  // A pad input bound to a control reaches both of these; the pad's own handler answers it.
  addAnyKeyPressedListener([this](const KeyEvent& e) {
    if (isEnabled() && _Paused && !e.fromPad()) rereadSwitches();
  });
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled() && _Paused) rereadSwitches();
  });
  // Grain on / off, then scanlines on / off; a notice rebuilds even when nothing changed.
  watch("_FilmGrain", _Scanlines, &Design_842_842_SceneShaders::showGrain, &Design_842_842_SceneShaders::showScanlines);
  watch("_Scanlines", _FilmGrain, &Design_842_842_SceneShaders::showScanlines, &Design_842_842_SceneShaders::showGrain);
}

// Switched on: the other effect, if shown, is replaced when this one comes back 200 ms later;
// switched off: everything goes at once and the other one comes back if it is on.
void Design_842_842_SceneShaders::watch(const char* field, const Attr<bool>& other, Show show, Show showOther) {
  addPropertyChangeListener(field, [this, &other, show](const Value& v) {
    if (!isEnabled() || !isTrue(v)) return;
    if (!other) clearShaders();
    runLater(kRebuildMs, [this, show] {
      if (isEnabled()) (this->*show)();
    });
  });
  addPropertyChangeListener(field, [this, &other, showOther](const Value& v) {
    if (!isEnabled() || isTrue(v)) return;
    clearShaders();
    if (other)
      runLater(kRebuildMs, [this, showOther] {
        if (isEnabled()) (this->*showOther)();
      });
  });
}

void Design_842_842_SceneShaders::showGrain() {
  GrainShader grain(*this);
  grain.setGrainAmount(0.05);
  grain.disableColor();
  grain.setColorAmount(0.6);
  grain.setGrainSize(1.6);
  grain.setLuminance(1.0);
  grain.enable();
}

void Design_842_842_SceneShaders::showScanlines() { ScanlineShader(*this, kScanlineScale).enable(); }

void Design_842_842_SceneShaders::refreshPaused() {
  runLater(kPauseReadMs, [this] {
    if (isEnabled()) _Paused = game::gameFlag(*this, ga::kIsPaused);
  });
}

void Design_842_842_SceneShaders::rereadSwitches() {
  setAndNotify(_FilmGrain, game::gameFlag(*this, ga::kFilmGrain));
  setAndNotify(_Scanlines, game::gameFlag(*this, ga::kScanlines));
}

}  // namespace dx
