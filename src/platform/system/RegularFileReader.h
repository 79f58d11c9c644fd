// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/system/FailureReason.h"
#include "platform/system/FileStamp.h"

namespace platform {

// Reads a regular file as a stream, telling a read error from the end of the file (which a
// file stream does not). Only a regular file is opened, and opening never waits on anything
// but the disk. After an error it reads nothing more. It can keep what it read, for files of
// at most `keepUpTo` bytes.
class RegularFileReader : public std::streambuf {
 public:
  explicit RegularFileReader(const std::filesystem::path& path, std::size_t keepUpTo = 0);
  ~RegularFileReader() override;
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  // Why the file could not be opened; nothing when it is open.
  const std::optional<FailureReason>& openFailure() const { return openFailure_; }
  // Why reading stopped before the end of the file; nothing while it has not.
  std::optional<FailureReason> readFailure() const;
  // The file as it was when it was opened.
  const std::optional<FileStamp>& stamp() const { return stamp_; }
  // Reads on to the end of the file and answers all of it, where it was read whole without an
  // error and is no longer than the reader keeps.
  std::optional<std::vector<std::uint8_t>> wholeContent();

 protected:
  int_type underflow() override;

 private:
  void keep(std::size_t count);  // the last `count` bytes read into the buffer

  int fd_ = -1;
  int readError_ = 0;
  std::optional<FailureReason> openFailure_;
  std::optional<FileStamp> stamp_;
  std::size_t keepUpTo_;
  bool tooLong_ = false;
  std::vector<std::uint8_t> kept_;  // everything read so far, while it fits
  std::array<char, 16384> buffer_{};
};

}  // namespace platform
