// A scene file as the content loader reads it.
#include "fuzz/content_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzContentFile(data, size, [](const dx::JsonCursor& root) { return dx::readScene(root, 76); });
}
