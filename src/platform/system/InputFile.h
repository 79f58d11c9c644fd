// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>

#include "platform/system/FailureReason.h"

namespace platform {

// Reads a file given on the command line as a stream, telling a read error from the end of
// the file: a regular file, a pipe (which may wait for its writer, as a terminal program
// does), or standard input for "-". Nothing else is opened.
class InputFile : public std::streambuf {
 public:
  explicit InputFile(const std::filesystem::path& path);
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Why the file could not be opened; nothing when it is open.
  const std::optional<FailureReason>& openFailure() const { return openFailure_; }
  // Why reading stopped before the end; nothing while it has not.
  std::optional<FailureReason> readFailure() const;

 protected:
  int_type underflow() override;

 private:
  std::FILE* file_ = nullptr;
  bool ownsFile_ = true;
  int readError_ = 0;
  std::optional<FailureReason> openFailure_;
  std::array<char, 65536> buffer_{};
};

}  // namespace platform
