// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/SharedLock.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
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

SharedLock::Attempt SharedLock::TryTake() {
  if (!mutex_) mutex_ = ::CreateMutexA(nullptr, FALSE, name_.c_str());
  if (!mutex_) return Attempt::Unavailable;
  switch (::WaitForSingleObject(mutex_, 0)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED:  // its owner ended without letting go: ours now
      held_ = true;
      return Attempt::Taken;
    case WAIT_TIMEOUT:
      return Attempt::Busy;
    default:
      return Attempt::Unavailable;
  }
}

#else

SharedLock::~SharedLock() {
  if (fd_ >= 0) ::close(fd_);
}

// flock, not fcntl: its locks belong to the open file, so two owners in one process exclude
// each other too.
SharedLock::Attempt SharedLock::TryTake() {
  if (fd_ < 0) fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return Attempt::Unavailable;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Attempt::Busy;
    if (errno != EINTR) return Attempt::Unavailable;
  }
  return Attempt::Taken;
}

#endif

}  // namespace platform
