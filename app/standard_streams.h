// The three standard streams as the program found them. A stream the caller closed
// (`>&-`) would otherwise be the first file the game opens: the lock, a save, a snapshot,
// and whatever the game then writes to that stream would land in it. So each closed one is
// set on /dev/null before anything is opened, and the run is told which were closed. A write
// to a reader that went away fails as a write instead of killing the process, so it can be
// reported.
#pragma once

#include <string>

#include "app/command_line.h"

namespace dx {

struct StandardStreams {
  bool inputClosed = false;
  bool outputClosed = false;
};

// Call first thing in main.
StandardStreams settleStandardStreams();

// Why the run cannot go on with the streams it was given (--stdin with its input or its
// answers' stream closed), or empty.
std::string closedStreamProblem(const CommandLine& cl, const StandardStreams& streams);

}  // namespace dx
