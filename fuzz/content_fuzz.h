// One content file as the content loader reads it: parsed, then handed to its reader. A
// malformed file may only end in the reader's own complaint (or in running out of memory,
// which the loader reports too); any other exception escapes and is a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "platform/content/content_json.h"
#include "platform/content/content_readers.h"

template <typename Read>
int fuzzContentFile(const uint8_t* data, size_t size, Read read) {
  try {
    dx::Json root = dx::parseContentText(std::string(reinterpret_cast<const char*>(data), size));
    read(dx::JsonCursor(root, ""));
  } catch (const dx::ContentFault&) {
  } catch (const std::bad_alloc&) {
  }
  return 0;
}
