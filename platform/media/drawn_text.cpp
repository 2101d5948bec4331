/*
 * Replaces the two quote codes in one left-to-right pass, so text already put out is not scanned
 * again; text without a tilde is returned as it came.
 */
#include "platform/media/drawn_text.h"

#include <string_view>

namespace dx {

namespace {
struct Escape {
  std::string_view code, drawn;
};
constexpr Escape kEscapes[] = {
    {"~x2018", "\u2018"},  // left single quotation mark
    {"~x2019", "\u2019"},  // right single quotation mark
};
}  // namespace

std::string drawnText(const std::string& text) {
  if (text.find('~') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const Escape& e : kEscapes)
      if (text.compare(i, e.code.size(), e.code) == 0) {
        out += e.drawn;
        i += e.code.size();
        replaced = true;
        break;
      }
    // A tilde that starts neither code is copied like ordinary text.
    if (!replaced) out += text[i++];
  }
  return out;
}

}  // namespace dx
