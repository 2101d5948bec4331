// Handler lists. Every registration belongs to the script that made it (which it keeps
// alive) and may be bound to an actor; dropping it marks it removed, so a dispatch already
// under way skips it. A dispatch runs the handlers present when it began: one added during
// the dispatch first hears the next one.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace dx {

class Script;

struct HandlerBase {
  std::shared_ptr<Script> owner;
  bool removed = false;
  virtual ~HandlerBase() = default;
};

template <class Fn>
struct Handler : HandlerBase {
  Fn fn;
};

// Reports an exception thrown by a handler; the engine logs it with the behaviour's name.
using HandlerErrorSink = std::function<void(const Script* owner, const std::exception* e)>;

template <class Fn>
class HandlerList {
 public:
  using Entry = Handler<Fn>;

  std::shared_ptr<Entry> add(std::shared_ptr<Script> owner, Fn fn) {
    auto h = std::make_shared<Entry>();
    h->owner = std::move(owner);
    h->fn = std::move(fn);
    items_.push_back(h);
    return h;
  }

  // Calls each live handler with the arguments; an exception ends only that handler run.
  // stop() is consulted before each handler (an actor recycled in the middle of its chain).
  template <class Stop, class... A>
  void dispatchUntil(const HandlerErrorSink& onError, Stop stop, A&... args) {
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i) {
      if (stop()) return;
      std::shared_ptr<Entry> h = items_[i];
      if (h->removed) continue;
      try {
        h->fn(args...);
      } catch (const std::exception& e) {
        onError(h->owner.get(), &e);
      } catch (...) {
        onError(h->owner.get(), nullptr);
      }
    }
  }
  // Like dispatch, but the caller makes each call (to do work between handlers).
  template <class Call>
  void each(const HandlerErrorSink& onError, Call call) {
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i) {
      std::shared_ptr<Entry> h = items_[i];
      if (h->removed) continue;
      try {
        call(h->fn);
      } catch (const std::exception& e) {
        onError(h->owner.get(), &e);
      } catch (...) {
        onError(h->owner.get(), nullptr);
      }
    }
  }
  template <class... A>
  void dispatch(const HandlerErrorSink& onError, A&... args) {
    dispatchUntil(
        onError, [] { return false; }, args...);
  }

  void compact() {
    std::erase_if(items_, [](const std::shared_ptr<Entry>& h) { return h->removed; });
  }
  void clear() {
    for (auto& h : items_) h->removed = true;
    items_.clear();
  }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }

 private:
  std::vector<std::shared_ptr<Entry>> items_;
};

}  // namespace dx
