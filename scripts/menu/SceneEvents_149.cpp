/*
 * Traces the lengths of a fixed list of sounds on entry, then lets five scene buttons play voices.
 * Both parts run from tables, so a sound or a button is added there without touching init.
 */
#include "scripts/menu/SceneEvents_149.h"

#include "platform/script/actor.h"

namespace dx {

namespace {
struct Measured {
  const char* label;
  int sound;
};
constexpr Measured kMeasured[] = {
    {"b_Walk: ", 1272},
    {"s_AlienPod: ", 1123},
    {"BossWalk: ", 729},
    {"s_RatRun: ", 1157},
    {"s_SkeletonWalk: ", 1124},
    {"s_SpiderWalk: ", 1127},
    {"z_Snarl2: ", 1160},
    {"z_Snarl1: ", 1159},
    {"BossGrowl: ", 732},
    {"s_Ghost1: ", 1148},
    {"s_Ghost2: ", 1149},
    {"s_BossDeath: ", 1126},
    {"s_RatDie: ", 1158},
    {"Boss_Explodes: ", 727},
    {"z_ZF1_death: ", 1152},
    {"z_ZF2_death: ", 1166},
    {"z_ZM1_death: ", 1167},
    {"hostage_Asian: ", 1246},
    {"hostage_BlackMale: ", 1247},
    {"hostage_BritWoman: ", 1248},
    {"hostage_Hispanic: ", 1249},
    {"hostage_Scientist: ", 1250},
    {"hostage_Shopper: ", 1251},
};
// Button (scene actor) → the voice it plays, in the order the buttons answer.
constexpr std::pair<int, int> kVoices[] = {{1, 1246}, {2, 1247}, {4, 1250}, {5, 1251}, {3, 1248}};
}  // namespace

void SceneEvents_149::init() {
  // The length is divided by 1000 before it is traced, so 3000 reads as 3.
  for (const Measured& m : kMeasured) trace(m.label + numberToText(getSoundLength(getSound(m.sound)) / 1000));
  for (const auto& [button, voice] : kVoices)
    addMousePressedListener([this, button = button, voice = voice] {
      // Each button has its own listener, and each hears every mouse press, so it must check that
      // its own actor is the one held down.
      if (!isEnabled()) return;
      ActorRef b = getActor(button);
      if (!b || !b->isMouseDown()) return;
      // Silencing everything first keeps one voice from overlapping the last.
      stopAllSounds();
      playSound(getSound(voice));
    });
}

}  // namespace dx
