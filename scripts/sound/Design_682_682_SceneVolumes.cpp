#include "scripts/sound/Design_682_682_SceneVolumes.h"

namespace dx {

void Design_682_682_SceneVolumes::init() {
  trace(numberToText(_MusicVolume));
  for (const Line& line : lines_) followSwitch(line);
  for (const Line& line : lines_)
    if (isBehaviorEnabledForScene(line.setting)) setVolumeForChannel(*line.percent / 100, line.channel);
  // No listener exists yet: these copies change no volume.
  for (const Line& line : lines_) setAndNotify(*line.acted, isTrue(getGameAttribute(line.setting)));
  runPeriodically(200, [this] {
    if (!isEnabled()) return;
    for (const Line& line : lines_) poll(line);
  });
  for (const Line& line : lines_) {
    addPropertyChangeListener(line.acted->field(), [this, &line](const Value& v) {
      if (isEnabled() && isStrictTrue(v)) setVolumeForChannel(*line.percent / 100, line.channel);
    });
    addPropertyChangeListener(line.acted->field(), [this, &line](const Value& v) {
      if (isEnabled() && isStrictFalse(v)) setVolumeForChannel(0, line.channel);
    });
  }
}

// The data gives each scene its switches already on or off; a player who turned music or
// effects off in the preferences would still hear them in every scene that starts with the
// switch on. So the switch takes the player's setting first, as the preferences screen does
// on entry: true turns it on, false off, anything else leaves the data's state.
void Design_682_682_SceneVolumes::followSwitch(const Line& line) {
  const Value setting = getGameAttribute(line.setting);
  if (isStrictTrue(setting)) enableBehaviorForScene(line.setting);
  if (isStrictFalse(setting)) disableBehaviorForScene(line.setting);
}

// A setting that is a boolean equal to the last one acted on changes nothing; anything
// else (a change, no value, not a boolean) is acted on again.
void Design_682_682_SceneVolumes::poll(const Line& line) {
  const Value setting = getGameAttribute(line.setting);
  if (setting.isBool() && setting.boolean() == line.acted->get()) return;
  setAndNotify(*line.acted, isTrue(setting));
}

}  // namespace dx
