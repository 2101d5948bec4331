// Decoded pixels of an image file, 32-bit RGBA, row by row: each pixel's bytes in memory are
// red, green, blue, alpha.
#pragma once

#include <cstdint>
#include <vector>

namespace dx {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

}  // namespace dx
