/*
 * Timers sit in one vector in start order, and each pass adds the step to their elapsed time and
 * runs those that are due. A removed timer is only flagged at first and leaves the vector at the
 * end of a pass, so indexes hold while callbacks run.
 */
#include "platform/engine/timers.h"

#include <cmath>

namespace dx {

namespace {
double wholeMs(double ms) { return std::isfinite(ms) ? std::trunc(ms) : 0; }
}  // namespace

std::shared_ptr<Timer> TimerQueue::runLater(std::shared_ptr<Script> owner, double ms, std::function<void()> fn) {
  auto t = std::make_shared<Timer>();
  t->owner = std::move(owner);
  t->fn = std::move(fn);
  t->delayMs = wholeMs(ms);
  timers_.push_back(t);
  return t;
}

std::shared_ptr<Timer> TimerQueue::runPeriodically(std::shared_ptr<Script> owner, double ms, std::function<void()> fn) {
  double period = wholeMs(ms);
  // A period of 0.5 truncates to 0 and is refused, as is NaN, which wholeMs turns into 0.
  if (!(period > 0)) return nullptr;
  auto t = runLater(std::move(owner), period, std::move(fn));
  t->periodic = true;
  t->dueMs = period;
  return t;
}

void TimerQueue::pass(int stepMs, const HandlerErrorSink& onError) {
  const size_t n = timers_.size();
  bool anyGone = false;
  for (size_t i = 0; i < n; ++i) {
    // The shared pointer is copied because a callback may start a timer, and the vector's growth
    // would leave a reference dangling.
    std::shared_ptr<Timer> t = timers_[i];
    if (t->removed) {
      anyGone = true;
      continue;
    }
    t->elapsedMs += stepMs;
    bool due = t->periodic ? t->elapsedMs >= t->dueMs : t->elapsedMs >= t->delayMs;
    if (!due) continue;
    if (t->periodic) {
      // At most once per pass; a period shorter than a step cannot catch up.
      t->dueMs += t->delayMs;
      // With period 4 and step 10, the first pass moves dueMs from 4 to 8, already past, so it
      // becomes 14.
      if (t->dueMs <= t->elapsedMs) t->dueMs = t->elapsedMs + t->delayMs;
    } else {
      t->removed = true;
      anyGone = true;
    }
    try {
      t->fn();
    } catch (const std::exception& e) {
      onError(t->owner.get(), &e);
    } catch (...) {
      onError(t->owner.get(), nullptr);
    }
  }
  if (anyGone) std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return t->removed; });
}

void TimerQueue::clear() {
  for (auto& t : timers_) t->removed = true;
  timers_.clear();
}

}  // namespace dx
