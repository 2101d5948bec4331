#include "app/png_size.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace dx {

namespace {

constexpr int kMaxSide = 1 << 15;  // as a glyph sheet may be at the most
constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t bigEndian(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         static_cast<uint32_t>(p[3]);
}

}  // namespace

std::shared_ptr<const RgbaImage> blankImageOfPngSize(const std::filesystem::path& file) {
  // The signature, then the header chunk: its length (13), "IHDR", the width and the height.
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return nullptr;
  if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return nullptr;
  if (bigEndian(&head[8]) != 13 || std::string(head.begin() + 12, head.begin() + 16) != "IHDR") return nullptr;
  const uint32_t w = bigEndian(&head[16]), h = bigEndian(&head[20]);
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  auto image = std::make_shared<RgbaImage>();
  image->width = static_cast<int>(w);
  image->height = static_cast<int>(h);
  image->pixels.assign(static_cast<size_t>(w) * h, 0);
  return image;
}

}  // namespace dx
