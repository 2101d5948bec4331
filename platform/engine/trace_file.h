// The debug trace kept on disk, in the save folder, for a player's bug report: every line the
// engine traces, appended as it comes. The file is bounded: once a line would take it past
// its size it becomes "durvantex.log.old" (replacing the one before) and a fresh file starts,
// so the two hold the newest lines within twice the bound, and a long run never fills the disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace dx {

class TraceFile {
 public:
  static constexpr const char* kFileName = "durvantex.log";
  static constexpr const char* kOldSuffix = ".old";
  static constexpr std::uintmax_t kMaxBytes = 512 * 1024;

  explicit TraceFile(std::uintmax_t maxBytes = kMaxBytes) : maxBytes_(maxBytes) {}
  ~TraceFile();
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  // Opens `folder`/kFileName to append to, after a line that marks the new run. A link at that
  // name (symbolic or hard) is replaced by a fresh file, the file it led to left untouched.
  // False, with the file and the reason in `problem`, when the log cannot be kept: the run
  // then keeps none.
  bool open(const std::filesystem::path& folder, std::string& problem);
  bool isOpen() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }

  // Appends one line; a line longer than the bound is cut to it. False at the one write that
  // fails: it closes the file, writeProblem() says why, and later lines are dropped.
  bool write(const std::string& line);
  const std::string& writeProblem() const { return writeProblem_; }

 private:
  bool openFile(bool fresh, std::string& problem);
  bool append(const std::string& bytes);
  void rotate();
  void close();

  std::uintmax_t maxBytes_;
  std::filesystem::path path_;
  int fd_ = -1;
  std::uintmax_t size_ = 0;
  std::string writeProblem_;
  bool replacedLink_ = false;  // this run's open took a link's place
};

}  // namespace dx
