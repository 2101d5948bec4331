#include "app/shown_text.h"

#include <nlohmann/json.hpp>

namespace dx {

namespace {

// What a message adds to a text it cut short.
std::string cutNote(const std::string& text) {
  return text.size() > kShownBytes ? "… (" + std::to_string(text.size()) + " bytes)" : "";
}

}  // namespace

std::string cutShort(const std::string& text) { return text.substr(0, kShownBytes) + cutNote(text); }

std::string quotedArgument(const std::string& text) {
  return nlohmann::json(text.substr(0, kShownBytes)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
         cutNote(text);
}

}  // namespace dx
