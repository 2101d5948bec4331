// A headless run driven from standard input while it plays (--stdin): a test's driver writes
// input as it goes and asks where the game stands, so one run carries on from where it is
// instead of being replayed from its start for every look.
//
// Each line is a replay line as in an --input file ("120 press Fire", "300 key 65 down", ...),
// queued for its step, or a request:
//   snapshot N   play on until N steps have run, then answer with the snapshot (the JSON an
//                --dump file holds) on one line of standard output
//   switch N     play on until a step switches scenes, at most until N steps have run, then
//                answer {"step": S, "switches": [{"step", "from", "to"}, ...]} on one line:
//                where the run stands and the switches made on the way
// Blank lines and "#" comments are skipped. The run stops where a request left it; its events
// keep their steps, so a run fed this way plays as the same input read from a file does.
// A line that cannot be read, a step already played or a request for one ends the run with a
// message, as does an answer that cannot be written. Once the game has quit, requests are
// answered where it stopped.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace dx {

class Engine;
class ReplayQueue;

class LiveReplay {
 public:
  // One step of the run: the replay queued for it, the step, its frame (built when
  // `frameRead`, asked after the step's logic, says so); false when the run must end.
  using Step = std::function<bool(const std::function<bool()>& frameRead)>;

  LiveReplay(Engine& engine, ReplayQueue& queue, std::istream& in, std::ostream& out)
      : engine_(engine), queue_(queue), in_(in), out_(out) {}

  // Reads and answers lines until the input ends or a step ends the run. False, with the
  // reason in *error, when a line was refused or its answer could not be written.
  bool run(const Step& step, std::string* error);

 private:
  // Plays on to step `target`, or to the first step that switches scenes when `toSwitch`;
  // false when a step ended the run.
  bool playTo(long target, bool toSwitch, const Step& step);
  // Writes one answer; why it could not be written, or empty.
  std::string answer(const std::string& line);

  Engine& engine_;
  ReplayQueue& queue_;
  std::istream& in_;
  std::ostream& out_;
};

}  // namespace dx
