// The debug log that trace() writes to. Kept in memory for tests and the snapshot (the most
// recent lines), and echoed to stderr when the game runs in a window.
#pragma once

#include <deque>
#include <string>

namespace dx {

class TraceLog {
 public:
  static constexpr size_t kKeep = 20000;
  void add(const std::string& line);
  void setEcho(bool echo) { echo_ = echo; }
  const std::deque<std::string>& lines() const { return lines_; }
  bool contains(const std::string& part) const;
  void clear() { lines_.clear(); }

 private:
  std::deque<std::string> lines_;
  bool echo_ = false;
};

}  // namespace dx
