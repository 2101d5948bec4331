// resources.json as the content loader reads it.
#include "fuzz/content_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzContentFile(data, size, dx::readResources);
}
