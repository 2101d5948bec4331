/*
 * Plays whichever track a game attribute names and changes track by reloading the scene. A button
 * press goes to choose, which stores the new index and schedules the reload; the init that follows
 * reads the index back and starts the sound.
 */
#include "scripts/menu/SceneEvents_139.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/menu/menu_common.h"

namespace dx {

namespace {
struct Track {
  int sound;
  const char* name;
};
// A track's index is its row here, with row 0 for silence, so kLastTrack must stay equal to the
// last row's index.
constexpr Track kTracks[] = {
    {0, "Stopped"},      {1174, "m_Drums1"}, {1175, "m_Drums2"}, {1176, "m_Horror1"},
    {1177, "m_Horror2"}, {1173, "m_Main"},   {885, "m_Prefs"},   {951, "m_Story1"},
    {954, "m_Story2"},   {735, "m_Boss"},    {1227, "m_BuyMux"},
};
constexpr int kFont = 871;
// The buttons are scene actors: NEXT 1, LAST 2, STOP 3.
constexpr int kNextButton = 1, kLastButton = 2, kStopButton = 3;
constexpr double kReloadDelay = 100, kReloadFade = 0.1;
}  // namespace

int SceneEvents_139::trackSound(int index) { return index >= 0 && index <= kLastTrack ? kTracks[index].sound : 0; }
const char* SceneEvents_139::trackName(int index) {
  return index >= 0 && index <= kLastTrack ? kTracks[index].name : "";
}

int SceneEvents_139::trackRow() const {
  for (int i = 0; i <= kLastTrack; ++i)
    if (_SongIndex == i) return i;
  return -1;
}

void SceneEvents_139::init() {
  setAndNotify(_SongIndex, asNumber(getGameAttribute("Debug_MusicIndex")));
  int row = trackRow();
  // The old loop is stopped before a new one starts; row 0 stops it and starts nothing.
  if (row >= 0) stopSoundOnChannel(kMusicChannel);
  if (row > 0) loopSoundOnChannel(getSound(trackSound(row)), kMusicChannel);

  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    g.setFont(getFont(kFont));
    g.drawString("LAST", 100, 380);
    g.drawString("STOP", 200, 380);
    g.drawString("NEXT", 300, 380);
    if (int r = trackRow(); r >= 0) g.drawString(trackName(r), 200, 100);
  });
  addMousePressedListener([this] {
    if (!isEnabled()) return;
    auto pressed = [this](int id) {
      ActorRef b = getActor(id);
      return b && b->isMouseDown();
    };
    // Stepping wraps round and skips silence: LAST goes from 1 or 0 to 10, NEXT from 10 or 0 to 1.
    if (pressed(kLastButton)) choose(_SongIndex > 1 ? _SongIndex - 1 : kLastTrack);
    if (pressed(kNextButton)) choose(_SongIndex < kLastTrack ? _SongIndex + 1 : 1);
    if (pressed(kStopButton)) choose(0);
  });
}

void SceneEvents_139::choose(double index) {
  setAndNotify(_SongIndex, index);
  // The index must be stored before the reload, because init takes it from this attribute.
  setGameAttribute("Debug_MusicIndex", index);
  runLater(kReloadDelay, [this] { reloadCurrentScene({}, createCrossfadeTransition(kReloadFade)); });
}

}  // namespace dx
