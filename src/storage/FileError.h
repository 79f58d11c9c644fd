// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace storage {

// What failed with a file, as the first words of its message.
enum class FileAction { Open, Read, Load, Save };

// The parts of a file message, for a window that words it in the user's language.
struct FileMessageParts {
  FileAction action;
  std::filesystem::path path;
  std::string reason;
};

// A file that could not be opened, read or written; what() names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  FileError(const std::string& message, FileMessageParts parts)
      : std::runtime_error(message), parts_(std::move(parts)) {}

  // None for a message that is one fixed text.
  const std::optional<FileMessageParts>& Parts() const { return parts_; }

 private:
  std::optional<FileMessageParts> parts_;
};

// The one form of every file message: "Cannot open file "path". reason".
FileError FileFailure(FileAction action, const std::filesystem::path& path,
                      const std::string& reason);

}  // namespace storage
