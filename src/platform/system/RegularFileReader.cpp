// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/RegularFileReader.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include "platform/system/WindowsPath.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

namespace platform {

namespace {

const FailureReason kNotRegular = ownFailure("It is not a regular file.");

#ifdef _WIN32

// The Win32 error behind the C library's last failure, which the library keeps beside errno;
// the caller clears it before the call.
int lastError(int crtError) {
  if (_doserrno != 0) return static_cast<int>(_doserrno);
  return crtError == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED;
}

// Answers the descriptor, or -1 with `failure` set.
int openRegular(const std::filesystem::path& given, std::optional<FailureReason>& failure) {
  const std::filesystem::path path = forFileCalls(given);
  struct _stat64 info {};
  _doserrno = 0;
  if (_wstat64(path.c_str(), &info) != 0) {
    failure = systemFailure(lastError(errno));
    return -1;
  }
  if ((info.st_mode & _S_IFMT) != _S_IFREG) {
    failure = kNotRegular;
    return -1;
  }
  int fd = -1;
  _doserrno = 0;
  const errno_t failed =
      _wsopen_s(&fd, path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0);
  if (failed != 0) failure = systemFailure(lastError(failed));
  return failed != 0 ? -1 : fd;
}

// Answers the count read, or -1 with `error` set.
long readSome(int fd, char* buffer, std::size_t count, int& error) {
  _doserrno = 0;
  const long got = _read(fd, buffer, static_cast<unsigned>(count));
  if (got < 0) error = lastError(errno);
  return got;
}

void closeFile(int fd) { _close(fd); }

#else

int openRegular(const std::filesystem::path& path, std::optional<FailureReason>& failure) {
  struct stat info {};
  // A FIFO or a device is never opened: opening one may wait for a writer or act on the device.
  if (::stat(path.c_str(), &info) != 0) {
    failure = systemFailure(errno);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    failure = kNotRegular;
    return -1;
  }
  // Should the name have been swapped for a FIFO since, the open still does not wait.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    failure = systemFailure(errno);
    return -1;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    failure = kNotRegular;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

long readSome(int fd, char* buffer, std::size_t count, int& error) {
  ssize_t got;
  do {
    got = ::read(fd, buffer, count);
  } while (got < 0 && errno == EINTR);
  if (got < 0) error = errno != 0 ? errno : EIO;
  return static_cast<long>(got);
}

void closeFile(int fd) { ::close(fd); }

#endif

}  // namespace

RegularFileReader::RegularFileReader(const std::filesystem::path& path, std::size_t keepUpTo)
    : keepUpTo_(keepUpTo) {
  fd_ = openRegular(path, openFailure_);
  if (fd_ >= 0) stamp_ = stampOfDescriptor(fd_);
}

RegularFileReader::~RegularFileReader() {
  if (fd_ >= 0) closeFile(fd_);
}

std::optional<FailureReason> RegularFileReader::readFailure() const {
  if (readError_ == 0) return std::nullopt;
  return systemFailure(readError_);
}

RegularFileReader::int_type RegularFileReader::underflow() {
  if (fd_ < 0 || readError_ != 0) return traits_type::eof();
  const long got = readSome(fd_, buffer_.data(), buffer_.size(), readError_);
  if (got <= 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  keep(static_cast<std::size_t>(got));
  return traits_type::to_int_type(buffer_[0]);
}

void RegularFileReader::keep(std::size_t count) {
  if (tooLong_) return;
  if (kept_.size() + count > keepUpTo_) {
    tooLong_ = true;
    kept_ = {};
    return;
  }
  kept_.insert(kept_.end(), buffer_.data(), buffer_.data() + count);
}

std::optional<std::vector<std::uint8_t>> RegularFileReader::wholeContent() {
  while (!tooLong_ && underflow() != traits_type::eof()) setg(egptr(), egptr(), egptr());
  if (fd_ < 0 || tooLong_ || readError_ != 0) return std::nullopt;
  return kept_;
}

}  // namespace platform
