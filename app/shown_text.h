// Texts from outside (arguments, paths, replay lines) as a message repeats them: cut short, so
// a hostile one cannot flood the terminal, and, quoted, escaped, so control characters never
// reach it.
#pragma once

#include <cstddef>
#include <string>

namespace dx {

constexpr std::size_t kShownBytes = 120;

// The first kShownBytes bytes, with a note of the whole length when it was cut.
std::string cutShort(const std::string& text);
// In double quotes, with control characters and broken UTF-8 escaped, cut as cutShort cuts.
std::string quotedArgument(const std::string& text);

}  // namespace dx
