// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/InputFile.h"

#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include "platform/system/WindowsPath.h"
#endif

namespace platform {

namespace {

// A device or a folder is never opened: opening one may act on the device.
std::optional<FailureReason> refusedKind(const std::filesystem::path& path) {
#ifdef _WIN32
  struct _stat64 info {};
  if (_wstat64(forFileCalls(path).c_str(), &info) != 0) return systemFailure(errno);
  if ((info.st_mode & _S_IFMT) != _S_IFREG) return ownFailure("It is not a regular file.");
#else
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return systemFailure(errno);
  // A FIFO passes here, unlike on Windows; the open that follows may then wait for a writer.
  if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode))
    return ownFailure("It is not a regular file.");
#endif
  return std::nullopt;
}

std::FILE* openForReading(const std::filesystem::path& path) {
#ifdef _WIN32
  return _wfopen(forFileCalls(path).c_str(), L"rb");
#else
  // The "e" sets close-on-exec, so a program started later does not inherit the descriptor.
  return std::fopen(path.c_str(), "rbe");
#endif
}

}  // namespace

// Ends with either file_ or openFailure_ set, never both.
InputFile::InputFile(const std::filesystem::path& path) {
  if (path == "-") {
#ifdef _WIN32
    // In text mode the C library would turn CR LF into LF and take Ctrl-Z for the end.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    file_ = stdin;
    // Standard input belongs to the process, so the destructor must leave it open.
    ownsFile_ = false;
    return;
  }
  openFailure_ = refusedKind(path);
  if (openFailure_) return;
  file_ = openForReading(path);
  if (!file_) openFailure_ = systemFailure(errno);
}

InputFile::~InputFile() {
  if (file_ && ownsFile_) std::fclose(file_);
}

std::optional<FailureReason> InputFile::readFailure() const {
  if (readError_ == 0) return std::nullopt;
  return systemFailure(readError_);
}

// Refills the buffer once the stream has used it up. After an error it answers the end without
// touching the file again.
InputFile::int_type InputFile::underflow() {
  if (!file_ || readError_ != 0) return traits_type::eof();
  errno = 0;
  const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  // A short count alone may just be the end of the file; ferror tells the two apart. If 100 bytes
  // arrive before an error, those are still handed out and the next call answers the end. EIO
  // stands in where errno was left at 0, because readError_ 0 means no error.
  if (got < buffer_.size() && std::ferror(file_)) readError_ = errno != 0 ? errno : EIO;
  if (got == 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
  return traits_type::to_int_type(buffer_[0]);
}

}  // namespace platform
