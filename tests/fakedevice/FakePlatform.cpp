// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakePlatform.h"

#include <fcntl.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cstdint>

namespace fake {

#ifdef _WIN32

// Manual reset, so every wait after the answer sees it signalled, as with the pipe.
bool ConnectionEvent::open() {
  event_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return event_ != nullptr;
}

platform::HANDLE ConnectionEvent::handle() const { return event_; }

void ConnectionEvent::signal() { ::SetEvent(event_); }

void ConnectionEvent::close() {
  if (event_) ::CloseHandle(event_);
  event_ = nullptr;
}

int openFile(const std::string& path, int flags) {
  return ::open(path.c_str(), flags | O_BINARY | O_NOINHERIT, 0644);
}

#else

namespace {

// Kept away from descriptors 0 to 2, so the event is never the null handle even when standard
// input is closed.
int highDescriptor(int fd) {
  const int high = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  ::close(fd);
  return high;
}

void closeDescriptor(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

bool ConnectionEvent::open() {
  int ends[2];
  if (::pipe(ends) != 0) return false;
  readEnd_ = highDescriptor(ends[0]);
  writeEnd_ = highDescriptor(ends[1]);
  if (readEnd_ >= 0 && writeEnd_ >= 0) return true;
  close();
  return false;
}

platform::HANDLE ConnectionEvent::handle() const {
  return reinterpret_cast<platform::HANDLE>(static_cast<std::intptr_t>(readEnd_));
}

void ConnectionEvent::signal() {
  const char signal = 1;
  [[maybe_unused]] const ssize_t written = ::write(writeEnd_, &signal, 1);
}

void ConnectionEvent::close() {
  closeDescriptor(readEnd_);
  closeDescriptor(writeEnd_);
}

int openFile(const std::string& path, int flags) {
  return ::open(path.c_str(), flags | O_CLOEXEC, 0644);
}

#endif

}  // namespace fake
