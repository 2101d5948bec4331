// The fixed frame of the game: the logical stage every scene is drawn into and the physics
// scale between scene pixels and the physics world.
#pragma once

namespace dx {

// The logical stage in pixels; the window shows it scaled, a scene is at least this large.
inline constexpr int kStageWidth = 480;
inline constexpr int kStageHeight = 320;

// One physics unit is this many scene pixels.
inline constexpr double kPixelsPerUnit = 10;

}  // namespace dx
