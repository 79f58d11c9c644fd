// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/SignalEvent.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

bool SignalEvent::open() {
  close();
  fd_ = ::eventfd(0, EFD_CLOEXEC);
  // Descriptor 0 would be the null handle, which every wait fails at once.
  if (fd_ == 0) {
    const int moved = ::fcntl(fd_, F_DUPFD_CLOEXEC, 1);
    ::close(fd_);
    fd_ = moved;
  }
  return fd_ >= 0;
}

HANDLE SignalEvent::handle() const {
  return fd_ < 0 ? nullptr : reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd_));
}

void SignalEvent::signal() {
  const std::uint64_t one = 1;
  if (fd_ < 0) return;
  [[maybe_unused]] const ssize_t written = ::write(fd_, &one, sizeof one);
}

void SignalEvent::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace platform
