// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "platform/system/FailureReason.h"

namespace storage {

// What failed with a file, as the first words of its message.
enum class FileAction { kOpen, kRead, kLoad, kSave };

// A file that could not be opened, read or written: what failed, with which file, and why.
// The window words it in the user's language.
struct FileError {
  FileAction action;
  std::filesystem::path path;  // in the system's separators
  platform::FailureReason reason;

  // The message in English: "Cannot open file "path". reason".
  std::string message() const;
};

// The one way every file error is made: the path shown with the system's separators, whatever
// spelling it came in.
FileError fileFailure(FileAction action, const std::filesystem::path& path,
                      platform::FailureReason reason);

// What a file operation that has a result answers: the result, or the error.
template <typename T>
class FileResult {
 public:
  FileResult(T value) : outcome_(std::move(value)) {}          // NOLINT: converts
  FileResult(FileError error) : outcome_(std::move(error)) {}  // NOLINT: converts

  explicit operator bool() const { return outcome_.index() == 0; }
  T& operator*() { return std::get<0>(outcome_); }
  const T& operator*() const { return std::get<0>(outcome_); }
  const FileError& error() const { return std::get<1>(outcome_); }
  // The error, or nothing where there is the result.
  std::optional<FileError> failure() const {
    if (*this) return std::nullopt;
    return error();
  }

 private:
  std::variant<T, FileError> outcome_;
};

}  // namespace storage
