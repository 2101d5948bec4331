// Set before any test runs, whether the tests start from ctest or by hand: no test opens a
// real window or sound device, and the end-to-end tests find the program they drive.
#include <cstdlib>

namespace {
const bool kEnvironmentSet = [] {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::setenv("DX_BINARY", DX_BINARY_PATH, 0);
  return true;
}();
}  // namespace
