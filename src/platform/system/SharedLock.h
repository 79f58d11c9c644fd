// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// A lock that the processes of this computer share by name, held by one owner at a time, also
// between two owners in one process, and between the processes of every user. On POSIX
// systems the name is the path of a lock file, created when missing (readable by all) and
// never removed (removing it would let a later comer lock another file); on Windows it names
// a mutex that every user may take. The system lets go of it when its process ends, however
// it ends.
class SharedLock {
 public:
  explicit SharedLock(std::string name);
  ~SharedLock();  // lets go; on Windows, on the thread that took it
  SharedLock(const SharedLock&) = delete;
  SharedLock& operator=(const SharedLock&) = delete;

  enum class Attempt { kTaken, kBusy, kUnavailable };
  // Takes the lock without waiting; Unavailable when this system gives no such lock there.
  Attempt tryTake();

 private:
  std::string name_;
#ifdef _WIN32
  void* mutex_ = nullptr;
  bool held_ = false;
#else
  int fd_ = -1;
#endif
};

}  // namespace platform
