// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <functional>
#include <random>
#include <system_error>
#include <vector>

#include "platform/system/SaveFile.h"

#ifdef __linux__
#include <sys/xattr.h>
#endif

namespace platform {

namespace {

// Why a step failed, in words for the user; nothing when it did not.
using Failure = std::optional<std::string>;

std::string reason(int error) { return std::error_code(error, std::generic_category()).message(); }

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

  int get() const { return fd_; }
  Failure close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return reason(errno);
    return std::nullopt;
  }

 private:
  int fd_;
};

// Makes `path` the file it finally names: links are followed, also to a name not yet made.
Failure resolveLinks(std::filesystem::path& path) {
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
      return std::nullopt;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return reason(error.value());
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return reason(ELOOP);
}

const std::string kNotRegular = "It is not a regular file.";

// How far writing from the start of a file got, and the error that stopped it (0 for none).
struct Written {
  std::size_t count = 0;
  int error = 0;
};

Written writeFromStart(int fd, std::span<const std::uint8_t> bytes) {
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

std::string shortWriteReason(const Written& written, std::size_t size) {
  const int error = written.error;
  if (error != ENOSPC && error != EDQUOT && error != EFBIG) return reason(error);
  // A full disk gives no message of its own; say what happened instead.
  return "Only " + std::to_string(written.count) + " of " + std::to_string(size) +
         " bytes could be written; the disk may be full.";
}

Failure writeAll(int fd, std::span<const std::uint8_t> bytes) {
  const Written written = writeFromStart(fd, bytes);
  if (written.count < bytes.size()) return shortWriteReason(written, bytes.size());
  return std::nullopt;
}

#ifdef __linux__

using ListCall = std::function<ssize_t(char* names, std::size_t size)>;
using GetCall = std::function<ssize_t(const char* name, void* value, std::size_t size)>;

// The names of a file's extended attributes (ACLs among them), as `list` answers them, or
// nothing when they cannot be listed. A file system without them has none.
std::optional<std::vector<std::string> > attributeNames(const ListCall& list) {
  std::vector<char> names(1024);
  ssize_t size;
  while ((size = list(names.data(), names.size())) < 0 && errno == ERANGE)
    names.resize(names.size() * 4);
  if (size < 0) {
    if (errno == ENOTSUP) return std::vector<std::string>{};
    return std::nullopt;
  }
  std::vector<std::string> split;
  for (std::size_t at = 0; at < static_cast<std::size_t>(size); at += split.back().size() + 1)
    split.emplace_back(names.data() + at);
  return split;
}

std::optional<std::vector<char> > attributeValue(const GetCall& get, const std::string& name) {
  std::vector<char> value(256);
  ssize_t size;
  while ((size = get(name.c_str(), value.data(), value.size())) < 0 && errno == ERANGE)
    value.resize(value.size() * 4);
  if (size < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(size));
  return value;
}

// Gives `to` exactly the extended attributes of the file `from`: what the folder gave the new
// file (a default ACL) goes, what the old file had is copied. They are read by name, which
// needs no right to read the file itself. False when any could not be.
bool matchAttributes(const std::filesystem::path& from, int to) {
  const auto wanted = attributeNames(
      [&](char* names, std::size_t size) { return ::listxattr(from.c_str(), names, size); });
  const auto present =
      attributeNames([&](char* names, std::size_t size) { return ::flistxattr(to, names, size); });
  if (!wanted || !present) return false;
  for (const std::string& name : *present) {
    if (std::find(wanted->begin(), wanted->end(), name) == wanted->end() &&
        ::fremovexattr(to, name.c_str()) != 0)
      return false;
  }
  const GetCall get = [&](const char* name, void* value, std::size_t size) {
    return ::getxattr(from.c_str(), name, value, size);
  };
  for (const std::string& name : *wanted) {
    const auto value = attributeValue(get, name);
    if (!value || ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) return false;
  }
  return true;
}

#else

// No extended attributes to keep.
bool MatchAttributes(const std::filesystem::path&, int) { return true; }

#endif

// Gives the replacement the old file's owner and group. A file system that keeps no owners
// (FAT, many FUSE mounts) refuses the call even where the new file already has them; nothing
// is lost then.
bool giveOwner(int fd, const struct stat& original) {
  if (::fchown(fd, original.st_uid, original.st_gid) == 0) return true;
  if (errno != ENOSYS && errno != EPERM) return false;
  struct stat now {};
  return ::fstat(fd, &now) == 0 && now.st_uid == original.st_uid && now.st_gid == original.st_gid;
}

// Gives the replacement everything that made the old file the user's: owner, group, extended
// attributes (ACLs among them) and mode bits, and answers whether all of it took. Changing the
// owner clears the set-id bits and an ACL sets the group bits, so the mode comes last.
bool takeOverIdentity(int fd, const std::filesystem::path& target, const struct stat& original) {
  if (!giveOwner(fd, original) || !matchAttributes(target, fd)) return false;
  const mode_t mode = original.st_mode & 07777;
  // Some file systems refuse any mode change, even to the mode the file already has.
  static_cast<void>(::fchmod(fd, mode));
  struct stat now {};
  return ::fstat(fd, &now) == 0 && now.st_uid == original.st_uid && now.st_gid == original.st_gid &&
         (now.st_mode & 07777) == mode;
}

std::string folderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path().string() : std::string(".");
}

// Names beside a target for its new content: the target's own name, shortened where the
// folder's name limit asks for it, then ".quillix-" and six random characters. The mark tells
// them from the user's own files.
class TemporaryNames {
 public:
  explicit TemporaryNames(const std::filesystem::path& target)
      : folder_(folderOf(target)),
        stem_(target.filename().string()),
        pick_(std::random_device{}()) {
    const long limit = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
    const std::size_t room = limit > 0 ? static_cast<std::size_t>(limit) : 255;
    if (stem_.size() + kAdded > room) stem_.resize(room > kAdded ? room - kAdded : 0);
  }

  const std::string& copiesFolder() const { return folder_; }

  // Calls `make` with fresh names until it answers anything but EEXIST; answers its result.
  template <typename Make>
  int attempt(Make make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const int result = make(folder_ + '/' + next());
      if (result >= 0 || errno != EEXIST) return result;
    }
    return -1;
  }

  // Whether `name` (without its folder) has the form of these names.
  bool made(const std::string& name) const {
    const std::string start = stem_ + kMark;
    if (name.size() != stem_.size() + kAdded || name.compare(0, start.size(), start) != 0)
      return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(start.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
  }

 private:
  static constexpr char kMark[] = ".quillix-";
  static constexpr std::size_t kRandom = 6;
  static constexpr std::size_t kAdded = sizeof kMark - 1 + kRandom;

  std::string next() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = stem_ + kMark;
    for (std::size_t i = 0; i < kRandom; ++i) name += kLetters[pick_() % (sizeof kLetters - 1)];
    return name;
  }

  std::string folder_;
  std::string stem_;
  std::mt19937 pick_;
};

// Removes what earlier saves of `target` that were killed before their rename left: files of
// this process's user with a temporary name of that target and no save still writing them.
// Every save holds a lock on its file from the moment it is made.
void removeAbandoned(const std::filesystem::path& target) {
  const TemporaryNames names(target);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(names.copiesFolder(), error)) {
    const std::string name = entry.path().filename().string();
    if (!names.made(name)) continue;
    const Descriptor left(
        ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (left.get() < 0 || ::fstat(left.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || info.st_nlink != 1 ||
        ::flock(left.get(), LOCK_EX | LOCK_NB) != 0)
      continue;
    ::unlink(entry.path().c_str());
  }
}

// Where the new content is written before it replaces the old: an unnamed file in the
// target's folder where the system offers one, named only just before the rename so that a
// save killed on the way leaves nothing behind; otherwise a file with a temporary name. A
// name it made and did not hand over is removed when it ends.
class Replacement {
 public:
  // Check Get() >= 0; errno tells why not.
  Replacement(const std::filesystem::path& target, mode_t mode) : names_(target) {
#ifdef O_TMPFILE
    // The unnamed file is given a name through its entry in /proc.
    if (::access("/proc/self/fd", X_OK) == 0) {
      fd_ = ::open(folderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    }
#endif
    if (fd_ < 0) {
      fd_ = names_.attempt([&](const std::string& name) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) named_ = name;
        return fd;
      });
    }
    // Tells a later save that this file is being written, not left behind.
    if (fd_ >= 0) static_cast<void>(::flock(fd_, LOCK_EX));
  }
  ~Replacement() {
    if (fd_ >= 0) ::close(fd_);
    if (!named_.empty()) ::unlink(named_.c_str());
  }
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  int get() const { return fd_; }

  // Flushes the complete content, and makes sure that the file holds `size` bytes: a late
  // write error shows here.
  Failure flush(std::size_t size) {
    if (::fsync(fd_) != 0) return reason(errno);
    struct stat now {};
    if (::fstat(fd_, &now) != 0) return reason(errno);
    if (static_cast<std::size_t>(now.st_size) != size) return reason(EIO);
    return std::nullopt;
  }

  // Gives a file that has no name yet a temporary one, so that nothing but the rename stands
  // between it and the target; answers the error, 0 when it is named.
  int name() {
    if (!named_.empty()) return 0;
    const int linked = names_.attempt([&](const std::string& name) {
      const int result = linkTo(name);
      if (result == 0) named_ = name;
      return result;
    });
    return linked == 0 ? 0 : errno;
  }

  // Puts the named, flushed content in the target's place; answers the rename's error, 0
  // when it is done.
  int replace(const std::filesystem::path& target) {
    const int refused = ::rename(named_.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (refused == 0) named_.clear();
    return refused;
  }

  // Gives the flushed content the new name `path`, which nothing may have yet; answers the
  // error, 0 when it is done. A temporary name it had goes when this ends.
  int link(const std::filesystem::path& path) { return linkTo(path.string()) == 0 ? 0 : errno; }

 private:
  int linkTo(const std::string& name) const {
    if (!named_.empty()) return ::link(named_.c_str(), name.c_str());
    const std::string source = "/proc/self/fd/" + std::to_string(fd_);
    return ::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
  }

  TemporaryNames names_;
  int fd_ = -1;
  std::string named_;  // empty while the file has no name
};

// Answers whether writing in place can stand in for a rename that failed with `error`: a
// file that is a mount point of its own, a folder that lets no one replace another's file,
// a file system that moves no file across its bounds.
bool inPlaceServesFor(int error) {
  return error == EBUSY || error == EPERM || error == EXDEV || error == EACCES;
}

// What replacing a file by a new one came to.
struct Replaced {
  bool inPlaceInstead = false;  // it cannot be without loss; nothing was left behind
  Failure failure;
};

// Replaces the target by a complete new file that keeps everything the old one had.
Replaced replaceWhole(const std::filesystem::path& target, const struct stat* original,
                      std::span<const std::uint8_t> bytes, const LastLook& lastLook) {
  Replacement replacement(target, original ? 0600 : 0666);
  if (replacement.get() < 0) {
    if (original) return {true, std::nullopt};
    return {false, reason(errno)};
  }
  // Before any byte is written, so the content is never more open than the file it replaces.
  if (original && !takeOverIdentity(replacement.get(), target, *original))
    return {true, std::nullopt};
  if (Failure failed = writeAll(replacement.get(), bytes)) return {false, failed};
  if (Failure failed = replacement.flush(bytes.size())) return {false, failed};
  if (const int unnamed = replacement.name()) return {false, reason(unnamed)};
  if (Failure stopped = lastLook ? lastLook() : std::nullopt) return {false, stopped};
  const int refused = replacement.replace(target);
  if (refused == 0) return {};
  if (original && inPlaceServesFor(refused)) return {true, std::nullopt};
  return {false, reason(refused)};
}

// Gives the file the length `size`, cutting it only where it is longer: some file systems
// (FAT through FUSE) refuse any other length change. A refusal counts only where the file is
// still not of that length. Answers the error, 0 when the length is right.
int cutTo(int fd, off_t size) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return errno;
  if (now.st_size <= size) return 0;
  const int refused = ::ftruncate(fd, size) == 0 ? 0 : errno;
  return refused != 0 && (::fstat(fd, &now) != 0 || now.st_size != size) ? refused : 0;
}

// After a failed write: the overwritten start of the file goes back, and the file its old
// length. What cannot be put back is not reported: the save's failure is what the user hears.
void putBack(int fd, std::span<const std::uint8_t> start, off_t length) {
  writeFromStart(fd, start);
  static_cast<void>(cutTo(fd, length));
}

// For a file that a new one cannot replace without loss. The space is taken first, so a
// full disk stops the save before the old content is touched; should a write still fail (a
// file size limit, a failing disk), what it overwrote is put back.
Failure writeInPlace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                     const LastLook& lastLook) {
  Descriptor file(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) return reason(errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return kNotRegular;
  ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
  std::vector<std::uint8_t> old(std::min<std::size_t>(bytes.size(), info.st_size));
  if (::pread(file.get(), old.data(), old.size(), 0) != static_cast<ssize_t>(old.size())) {
    return reason(errno != 0 ? errno : EIO);
  }
  // Before the space is taken, which may lengthen the file.
  if (Failure stopped = lastLook ? lastLook() : std::nullopt) return stopped;
  const auto size = static_cast<off_t>(bytes.size());
  const int reserved = ::posix_fallocate(file.get(), 0, size);
  if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL) return reason(reserved);
  const Written written = writeFromStart(file.get(), bytes);
  if (written.count < bytes.size()) {
    putBack(file.get(), std::span(old).first(std::min(written.count, old.size())), info.st_size);
    return shortWriteReason(written, bytes.size());
  }
  if (const int refused = cutTo(file.get(), size)) {
    putBack(file.get(), old, info.st_size);
    return reason(refused);
  }
  if (::fsync(file.get()) != 0) return reason(errno);
  return file.close();
}

bool sameLettersIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The existing target under the name its folder lists: a file system that ignores letter case
// (FAT) finds "MST9.UDB" by "mst9.udb", and a rename to the name as given would respell it.
// Such a file system may number the file anew for each spelling, so the listed file is known
// by its size and modification time.
std::filesystem::path speltAsOnDisk(const std::filesystem::path& target,
                                    const struct stat& original) {
  const std::string given = target.filename().string();
  std::optional<std::string> listed;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folderOf(target), error)) {
    const std::string name = entry.path().filename().string();
    if (name == given) return target;
    struct stat info {};
    if (!listed && sameLettersIgnoringCase(name, given) &&
        ::stat(entry.path().c_str(), &info) == 0 && info.st_size == original.st_size &&
        info.st_mtim.tv_sec == original.st_mtim.tv_sec &&
        info.st_mtim.tv_nsec == original.st_mtim.tv_nsec)
      listed = name;
  }
  return listed ? target.parent_path() / *listed : target;
}

Failure replaceOrWriteInPlace(const std::filesystem::path& target, const struct stat* original,
                              std::span<const std::uint8_t> bytes, const LastLook& lastLook) {
  // A second name would keep the old content, so such a file is always written in place.
  if (!original || original->st_nlink == 1) {
    const Replaced replaced = replaceWhole(target, original, bytes, lastLook);
    if (!replaced.inPlaceInstead) {
      // The new name is in place; flushing the folder only makes it last, so a failure here
      // loses nothing.
      if (!replaced.failure) static_cast<void>(syncFolder(folderOf(target)));
      return replaced.failure;
    }
  }
  return writeInPlace(target, bytes, lastLook);
}

}  // namespace

std::optional<std::string> saveFileContents(const std::filesystem::path& path,
                                            std::span<const std::uint8_t> bytes,
                                            const LastLook& lastLook) {
  std::filesystem::path resolved = path;
  if (Failure unresolved = resolveLinks(resolved)) return unresolved;
  struct stat original {};
  const bool exists = ::stat(resolved.c_str(), &original) == 0;
  if (!exists && errno != ENOENT) return reason(errno);
  if (exists && !S_ISREG(original.st_mode)) return kNotRegular;
  // A file this process may not write is not replaced either.
  if (exists && ::faccessat(AT_FDCWD, resolved.c_str(), W_OK, AT_EACCESS) != 0)
    return reason(errno);
  const std::filesystem::path target = exists ? speltAsOnDisk(resolved, original) : resolved;
  const Failure failure =
      replaceOrWriteInPlace(target, exists ? &original : nullptr, bytes, lastLook);
  if (!failure) removeAbandoned(target);
  return failure;
}

std::optional<NewFileFailure> writeNewFile(const std::filesystem::path& path,
                                           std::span<const std::uint8_t> bytes) {
  Replacement file(path, 0600);
  if (file.get() < 0) return NewFileFailure{false, reason(errno)};
  Failure failure = writeAll(file.get(), bytes);
  if (!failure) failure = file.flush(bytes.size());
  if (failure) return NewFileFailure{false, *failure};
  if (const int refused = file.link(path))
    return NewFileFailure{refused == EEXIST, reason(refused)};
  // A name that might not last is no copy to rely on.
  if (Failure unsynced = syncFolder(folderOf(path))) {
    ::unlink(path.c_str());
    return NewFileFailure{false, *unsynced};
  }
  return std::nullopt;
}

std::optional<std::string> syncFolder(const std::filesystem::path& folder) {
  const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.get() < 0 || ::fsync(opened.get()) != 0) return reason(errno);
  return std::nullopt;
}

}  // namespace platform
