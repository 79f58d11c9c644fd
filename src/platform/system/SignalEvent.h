// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/system/SystemTypes.h"

namespace platform {

// An event that WaitForSingleObject accepts, for code that must signal one itself. On Linux
// its handle is an eventfd, readable once signalled and from then on. Not copyable; closing
// it while nobody waits on it is the owner's business.
class SignalEvent {
 public:
  SignalEvent() = default;
  SignalEvent(const SignalEvent&) = delete;
  SignalEvent& operator=(const SignalEvent&) = delete;
  ~SignalEvent() { close(); }

  bool open();  // false when the system has no event to give
  HANDLE handle() const;
  void signal();
  void close();

 private:
  int fd_ = -1;
};

}  // namespace platform
