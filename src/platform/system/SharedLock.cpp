// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/SharedLock.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <utility>

namespace platform {

SharedLock::SharedLock(std::string name) : name_(std::move(name)) {}

#ifdef _WIN32

SharedLock::~SharedLock() {
  if (held_) ::ReleaseMutex(mutex_);
  if (mutex_) ::CloseHandle(mutex_);
}

namespace {

// Every user's editors may wait for and take the mutex; none may change who may. Only the
// access it needs is asked for: opening it with all access would fail for every other user.
HANDLE createSharedMutex(const std::string& name) {
  PSECURITY_DESCRIPTOR everyone = nullptr;
  if (!::ConvertStringSecurityDescriptorToSecurityDescriptorA("D:(A;;0x00100001;;;WD)",
                                                              SDDL_REVISION_1, &everyone, nullptr))
    return nullptr;
  SECURITY_ATTRIBUTES attributes{sizeof attributes, everyone, FALSE};
  HANDLE mutex = ::CreateMutexExA(&attributes, name.c_str(), 0, SYNCHRONIZE | MUTEX_MODIFY_STATE);
  ::LocalFree(everyone);
  return mutex;
}

}  // namespace

SharedLock::Attempt SharedLock::tryTake() {
  if (!mutex_) mutex_ = createSharedMutex(name_);
  if (!mutex_) return Attempt::kUnavailable;
  switch (::WaitForSingleObject(mutex_, 0)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED:  // its owner ended without letting go: ours now
      held_ = true;
      return Attempt::kTaken;
    case WAIT_TIMEOUT:
      return Attempt::kBusy;
    default:
      return Attempt::kUnavailable;
  }
}

#else

SharedLock::~SharedLock() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {

// The lock file there, or a new one, never through a link and never anything but a regular
// file. It is opened for reading only, which is all a lock needs, so a file that another user
// made serves as well; a new one may be opened so by every user, whatever the umask.
int openLockFile(const std::string& path) {
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(path.c_str(), kFlags);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) ::fchmod(fd, 0644);
    if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), kFlags);  // made meanwhile
  }
  struct stat info {};
  if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

// flock, not fcntl: its locks belong to the open file, so two owners in one process exclude
// each other too.
SharedLock::Attempt SharedLock::tryTake() {
  if (fd_ < 0) fd_ = openLockFile(name_);
  if (fd_ < 0) return Attempt::kUnavailable;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Attempt::kBusy;
    if (errno != EINTR) return Attempt::kUnavailable;
  }
  return Attempt::kTaken;
}

#endif

}  // namespace platform
