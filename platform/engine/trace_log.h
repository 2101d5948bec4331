// The debug log that trace() writes to. Kept in memory for tests and the snapshot (the most
// recent lines), handed on to a copy (the run's log file) when one is set, and echoed to
// stderr only when the command line asks for it.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace dx {

class TraceLog {
 public:
  static constexpr size_t kKeep = 20000;
  void add(const std::string& line);
  void setEcho(bool echo) { echo_ = echo; }
  // Every line from now on also goes to `copy`; null stops it.
  void setCopy(std::function<void(const std::string&)> copy) { copy_ = std::move(copy); }
  const std::deque<std::string>& lines() const { return lines_; }
  bool contains(const std::string& part) const;
  void clear() { lines_.clear(); }

 private:
  std::deque<std::string> lines_;
  bool echo_ = false;
  std::function<void(const std::string&)> copy_;
};

}  // namespace dx
