// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the simulator needs of the system and does differently on POSIX and on Windows: the
// export of its entry points, the connection event, and opening the phone's files.

#include <string>

#include "platform/system/SystemTypes.h"

#ifdef _WIN32
#define FAKE_RAPI_EXPORT extern "C" __declspec(dllexport)
#else
#define FAKE_RAPI_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace fake {

// The event of one connection attempt, as the binding waits on it: a Win32 event, or on POSIX
// the reading end of a pipe that turns readable when signalled. Once signalled it stays so.
class ConnectionEvent {
 public:
  bool open();  // false when the system has no event to give
  platform::HANDLE handle() const;
  void signal();
  void close();

 private:
#ifdef _WIN32
  void* event_ = nullptr;
#else
  int readEnd_ = -1;
  int writeEnd_ = -1;
#endif
};

// open() with `flags`, never inherited by a child process and, on Windows, in binary mode.
// A descriptor, or -1 with errno set.
int openFile(const std::string& path, int flags);

}  // namespace fake
