#include "platform/engine/trace_log.h"

#include <cstdio>

namespace dx {

void TraceLog::add(const std::string& line) {
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  if (copy_) copy_(line);
  lines_.push_back(line);
  if (lines_.size() > kKeep) lines_.pop_front();
}

bool TraceLog::contains(const std::string& part) const {
  for (const std::string& l : lines_)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace dx
