// The program's arguments: the input split at each NUL byte, one argument a piece.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  dx::CommandLineResult result = dx::parseCommandLine(args);
  if (!result.options && result.error.empty()) __builtin_trap();  // refused without a reason
  return 0;
}
