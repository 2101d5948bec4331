// Small POSIX helpers for files that must survive a crash or a full disk: a write is either
// complete on disk or reported as failed, and a replace is one rename.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace dx {

// Creates `path` afresh (a stale file of that name is removed first, so a planted link is
// never followed), writes every byte, flushes it to disk and closes it. On failure the
// partial file is removed and `error` says why.
bool writeFileDurably(const std::filesystem::path& path, const std::string& bytes, std::string& error);

// Renames `from` over `to` in one step.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

// A temporary name beside `target` that only this process uses: "<name>.tmp-<process id>".
std::filesystem::path privateTempPath(const std::filesystem::path& target);

// Removes the temporary files beside `target` (named as privateTempPath names them) that
// processes no longer running left behind, as a kill during a save does.
void removeAbandonedTempFiles(const std::filesystem::path& target);

// Makes the renames inside `dir` durable. Best effort: some file systems refuse it.
void syncDirectory(const std::filesystem::path& dir);

// The whole content of a regular file of at most `maxBytes`; nothing, with `error`, when it is
// missing, not a regular file, larger, or unreadable (any read error, with the system's reason).
std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& error);

}  // namespace dx
