// The operating-system services of a run without a window, with the error box as a line
// on standard error, where a terminal or a test sees it.
#pragma once

#include <iostream>
#include <string>

#include "platform/backend/headless/headless_backend.h"

namespace dx {

class ConsoleSystem : public HeadlessSystem {
 public:
  void showErrorBox(const std::string& title, const std::string& text) override {
    HeadlessSystem::showErrorBox(title, text);
    std::cerr << title << ": " << text << '\n';
  }
};

}  // namespace dx
