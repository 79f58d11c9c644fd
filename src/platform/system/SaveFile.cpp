#include "SaveFile.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <vector>
#endif

namespace platform {

#ifdef _WIN32

std::optional<std::string> SaveFileContents(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes) {
  std::filesystem::path temporary = path;
  temporary += L".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(temporary);
      return "The file could not be written; the disk may be full.";
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (!error) return std::nullopt;
  std::filesystem::remove(temporary);
  return error.message();
}

#else

namespace {

// Ends a save; caught at its top.
struct SaveFailure {
  std::string reason;
};

[[noreturn]] void Fail(int error) {
  throw SaveFailure{std::error_code(error, std::generic_category()).message()};
}

constexpr int kMostLinks = 40;

// A descriptor closed on every way out; Close() reports what closing found (a late write error).
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno);
  }

 private:
  int fd_;
};

// The file that `path` finally names: links are followed, also to a name not yet made.
std::filesystem::path ResolveLinks(std::filesystem::path path) {
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) Fail(error.value());
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  Fail(ELOOP);
}

[[noreturn]] void FailNotRegular() { throw SaveFailure{"It is not a regular file."}; }

// How far writing from the start of a file got, and the error that stopped it (0 for none).
struct Written {
  std::size_t count = 0;
  int error = 0;
};

Written WriteFromStart(int fd, std::span<const std::uint8_t> bytes) {
  Written done;
  while (done.count < bytes.size()) {
    const ssize_t written = ::pwrite(fd, bytes.data() + done.count, bytes.size() - done.count,
                                     static_cast<off_t>(done.count));
    if (written > 0) {
      done.count += static_cast<std::size_t>(written);
    } else if (written == 0 || errno != EINTR) {
      done.error = written == 0 ? ENOSPC : errno;
      break;
    }
  }
  return done;
}

[[noreturn]] void FailShortWrite(const Written& written, std::size_t size) {
  const int error = written.error;
  if (error != ENOSPC && error != EDQUOT && error != EFBIG) Fail(error);
  // A full disk gives no message of its own; say what happened instead.
  throw SaveFailure{"Only " + std::to_string(written.count) + " of " + std::to_string(size) +
                    " bytes could be written; the disk may be full."};
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  const Written written = WriteFromStart(fd, bytes);
  if (written.count < bytes.size()) FailShortWrite(written, bytes.size());
}

// The replacement takes the owner, group and mode bits of the file it replaces, as far as
// this process may set them. Changing the owner clears the set-id bits, so the mode comes last.
void CopyOwnerAndMode(int fd, const struct stat& original) {
  const bool owned = ::fchown(fd, original.st_uid, original.st_gid) == 0 ||
                     ::fchown(fd, static_cast<uid_t>(-1), original.st_gid) == 0;
  static_cast<void>(owned);  // a group that is not ours stays ours: nothing more can be done
  const mode_t mode = original.st_mode & 07777;
  if (::fchmod(fd, mode) == 0) return;
  const int error = errno;
  struct stat now {};
  // Some file systems refuse any mode change, even to the mode the file already has.
  if (::fstat(fd, &now) != 0 || (now.st_mode & 07777) != mode) Fail(error);
}

// A temporary file beside `target`, named after it, or -1 (with errno) when none can be made.
int CreateTemporaryBeside(const std::filesystem::path& target, mode_t mode,
                          std::filesystem::path& temporary) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 pick(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = target.string() + '.';
    for (int i = 0; i < 6; ++i) name += kLetters[pick() % (sizeof kLetters - 1)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) {
      temporary = name;
      return fd;
    }
  }
  return -1;
}

void ReplaceThroughTemporary(const std::filesystem::path& target, int fd,
                             const std::filesystem::path& temporary, const struct stat* original,
                             std::span<const std::uint8_t> bytes) {
  Descriptor file(fd);
  try {
    // Before any byte is written, so the content is never more open than the file it replaces.
    if (original != nullptr) CopyOwnerAndMode(file.Get(), *original);
    WriteAll(file.Get(), bytes);
    if (::fsync(file.Get()) != 0) Fail(errno);
    file.Close();
    if (::rename(temporary.c_str(), target.c_str()) != 0) Fail(errno);
  } catch (const SaveFailure&) {
    ::unlink(temporary.c_str());
    throw;
  }
  // The new name is in place; flushing the folder only makes it last, so a failure here
  // loses nothing.
  const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    static_cast<void>(::fsync(folder));
    ::close(folder);
  }
}

// For a file in a folder where no temporary file can be made. The space is taken first, so a
// full disk stops the save before the old content is touched; should a write still fail (a
// file size limit, a failing disk), what it overwrote is put back.
void WriteInPlace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  Descriptor file(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) Fail(errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) FailNotRegular();
  ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
  std::vector<std::uint8_t> old(std::min<std::size_t>(bytes.size(), info.st_size));
  if (::pread(file.Get(), old.data(), old.size(), 0) != static_cast<ssize_t>(old.size())) {
    Fail(errno != 0 ? errno : EIO);
  }
  const auto size = static_cast<off_t>(bytes.size());
  const int reserved = ::posix_fallocate(file.Get(), 0, size);
  if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) Fail(reserved);
  const Written written = WriteFromStart(file.Get(), bytes);
  if (written.count < bytes.size()) {
    WriteFromStart(file.Get(), std::span(old).first(std::min(written.count, old.size())));
    const bool restored = ::ftruncate(file.Get(), info.st_size) == 0;
    static_cast<void>(restored);  // the failure of the save is what the user hears of
    FailShortWrite(written, bytes.size());
  }
  if (::ftruncate(file.Get(), size) != 0) Fail(errno);
  if (::fsync(file.Get()) != 0) Fail(errno);
  file.Close();
}

void Save(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path target = ResolveLinks(path);
  struct stat original {};
  const bool exists = ::stat(target.c_str(), &original) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists && !S_ISREG(original.st_mode)) FailNotRegular();
  // A file this process may not write is not replaced either.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno);

  std::filesystem::path temporary;
  const int fd = CreateTemporaryBeside(target, exists ? 0600 : 0666, temporary);
  if (fd >= 0) {
    ReplaceThroughTemporary(target, fd, temporary, exists ? &original : nullptr, bytes);
  } else if (exists) {
    WriteInPlace(target, bytes);
  } else {
    Fail(errno);
  }
}

}  // namespace

std::optional<std::string> SaveFileContents(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes) {
  try {
    Save(path, bytes);
  } catch (const SaveFailure& failure) {
    return failure.reason;
  }
  return std::nullopt;
}

#endif

}  // namespace platform
