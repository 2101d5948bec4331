#include "platform/engine/trace_log.h"

#include <cstdio>

#include "platform/text/shown_text.h"

namespace dx {

void TraceLog::add(const std::string& line) {
  // A line may carry texts of the save file, the content or the input: the terminal gets them escaped.
  if (echo_ || copy_) {
    const std::string shown = escapedText(line);
    if (echo_) std::fprintf(stderr, "%s\n", shown.c_str());
    if (copy_) copy_(shown);
  }
  lines_.push_back(line);
  if (lines_.size() > kKeep) lines_.pop_front();
}

bool TraceLog::contains(const std::string& part) const {
  for (const std::string& l : lines_)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace dx
