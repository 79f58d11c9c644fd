// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace storage {

// A file that could not be opened, read or written; what() names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What failed with a file, as the first words of its message.
enum class FileAction { Open, Read, Load, Save };

// The one form of every file message: "Cannot open file "path". reason".
FileError FileFailure(FileAction action, const std::filesystem::path& path,
                      const std::string& reason);

}  // namespace storage
