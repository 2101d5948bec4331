// The developers' music player: loops one of the game's ten tracks on channel 1 and names
// it; LAST, STOP and NEXT choose another track, which the scene plays after reloading
// itself. The choice lives in "Debug_MusicIndex".
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_139 : public SceneScript {
 public:
  static constexpr int kMusicChannel = 1;
  static constexpr int kLastTrack = 10;

  explicit SceneEvents_139(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(double, _SongIndex, "SongIndex", 1);

  // The track's sound (0 for silence) and the name drawn for it; index 0 to 10.
  static int trackSound(int index);
  static const char* trackName(int index);

 private:
  // The index as a row of the track table, or -1 when it names none.
  int trackRow() const;
  void choose(double index);
};

}  // namespace dx
