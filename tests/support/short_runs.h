// Short runs: a build whose tests run much slower than the plain one (the sanitizers') sets
// DX_SHORT_RUNS=1 in every test's environment (CMake's DX_SHORT_RUNS option, on by default
// with DX_SANITIZE). A test that plays minutes of game time to make its point plays a shorter
// run of the same checks there, as the plain build's run of it plays the whole: the sanitizers
// still see every code path it takes, and the pass does not wait minutes on one test.
// The smoke scripts read the same variable from their environment.
#pragma once

#include <cstdlib>
#include <string>

namespace dx::testing {

inline bool shortRuns() {
  const char* value = std::getenv("DX_SHORT_RUNS");
  return value && *value && std::string(value) != "0";
}

// `full` in a plain run, `shortened` in a short one.
template <class T>
T fullOrShort(T full, T shortened) {
  return shortRuns() ? shortened : full;
}

}  // namespace dx::testing
