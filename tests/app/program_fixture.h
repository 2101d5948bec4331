// Runs the built program (its path in DX_BINARY) in a fresh folder of its own, as players' bug
// reports and the end-to-end tests do, and reads what it wrote. Its default save folder lies
// in that folder too, so no run reads or writes the saved game of whoever runs the tests.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/fresh_folder.h"

namespace dx::testing {

namespace fs = std::filesystem;

struct RunResult {
  int code = -1;
  std::string output;  // standard output and error
};

// A shell word for any text.
inline std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* binary = std::getenv("DX_BINARY");
    if (!binary || !*binary) GTEST_SKIP() << "DX_BINARY is not set";
    binary_ = binary;
    folder_ = std::make_unique<FreshFolder>("dx-program");
    dir_ = folder_->path();
  }

  RunResult run(const std::string& args, const fs::path& cwd = {}, const fs::path& binary = {}) const {
    fs::path log = dir_ / "output.txt";
    // The timeout ends a run that hangs, so the test fails instead of waiting for ever.
    std::string cmd = "cd " + quoted((cwd.empty() ? dir_ : cwd).string()) +
                      " && XDG_DATA_HOME=" + quoted((dir_ / "data-home").string()) + " timeout 120 " +
                      quoted((binary.empty() ? fs::path(binary_) : binary).string()) + " " + args + " > " +
                      quoted(log.string()) + " 2>&1";
    int status = std::system(cmd.c_str());
    RunResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.output = readText(log);
    return r;
  }

  static std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // Null (discarded) when the file is missing or not JSON.
  nlohmann::json dump(const fs::path& file) const { return nlohmann::json::parse(readText(file), nullptr, false); }

  std::string binary_;
  std::unique_ptr<FreshFolder> folder_;
  fs::path dir_;
};

}  // namespace dx::testing
