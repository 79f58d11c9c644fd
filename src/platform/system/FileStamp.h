// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

// Which file a name leads to and the state of its content as the system tells it: another
// program that writes the file changes its size or modification time and always its change
// time, which no program can set back; one that replaces it changes its identity.
struct FileStamp {
  std::uint64_t device = 0;  // the device or volume that holds the file
  std::uint64_t file = 0;    // the file's number there
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds since 1970, as the file system's clock has it
  std::int64_t changed = 0;   // of the last change to the file's content or its details

  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file that `path` names, links followed; nothing where no file can be seen
// there.
std::optional<FileStamp> stampOf(const std::filesystem::path& path);

// The stamp of the file open as the descriptor `fd` (of the C library on Windows).
std::optional<FileStamp> stampOfDescriptor(int fd);

}  // namespace platform
