// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <streambuf>
#include <string>

namespace platform {

// Reads a regular file as a stream, telling a read error from the end of the file (which a
// file stream does not). Only a regular file is opened, and opening never waits on anything
// but the disk. After an error it reads nothing more.
class RegularFileReader : public std::streambuf {
 public:
  explicit RegularFileReader(const std::filesystem::path& path);
  ~RegularFileReader() override;
  RegularFileReader(const RegularFileReader&) = delete;
  RegularFileReader& operator=(const RegularFileReader&) = delete;

  // Why the file could not be opened, in words for the user; nothing when it is open.
  const std::optional<std::string>& OpenFailure() const { return openFailure_; }
  // Why reading stopped before the end of the file; nothing while it has not.
  std::optional<std::string> ReadFailure() const;

 protected:
  int_type underflow() override;

 private:
  int fd_ = -1;
  int readError_ = 0;
  std::optional<std::string> openFailure_;
  std::array<char, 16384> buffer_{};
};

// The system's words for an error number.
std::string SystemReason(int error);

}  // namespace platform
