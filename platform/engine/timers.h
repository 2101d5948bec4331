// One-shot and periodic timers, advanced 10 ms by each timer pass. Timers that fall due in
// the same pass fire in the order they were started; a timer started during a pass waits
// for the next one.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/script/handlers.h"

namespace dx {

class Script;
class Actor;

struct Timer : HandlerBase {
  std::function<void()> fn;
  double delayMs = 0;  // one-shot delay, or the period
  double elapsedMs = 0;
  double dueMs = 0;  // periodic: the next due time
  bool periodic = false;
};

class TimerQueue {
 public:
  // ms is truncated to whole milliseconds. A period of 0 or less is refused (false).
  std::shared_ptr<Timer> runLater(std::shared_ptr<Script> owner, double ms, std::function<void()> fn);
  std::shared_ptr<Timer> runPeriodically(std::shared_ptr<Script> owner, double ms, std::function<void()> fn);
  // One pass: every timer present at its start advances stepMs; due ones fire in start order.
  void pass(int stepMs, const HandlerErrorSink& onError);
  void clear();
  size_t size() const { return timers_.size(); }

 private:
  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace dx
