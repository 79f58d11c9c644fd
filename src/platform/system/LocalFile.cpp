// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/LocalFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {

#ifdef _WIN32

// Offers the Windows file calls under their own names on both kinds of system. On Windows each one
// forwards to the global function, and the leading :: keeps it from calling itself. Elsewhere
// open, write and close do the work, with the descriptor carried inside the handle.
HANDLE CreateFileA(const char* path, std::uint32_t access, std::uint32_t shareMode,
                   std::uint32_t disposition, std::uint32_t attributes) {
  return ::CreateFileA(path, access, shareMode, nullptr, disposition, attributes, nullptr);
}

bool WriteFile(HANDLE file, const void* buffer, std::uint32_t count, std::uint32_t* written) {
  DWORD done = 0;
  const bool ok = ::WriteFile(file, buffer, count, &done, nullptr) != 0;
  // Set on failure too, so the caller can see how much was written.
  if (written) *written = done;
  return ok;
}

bool CloseHandle(HANDLE file) { return ::CloseHandle(file) != 0; }

std::uint32_t GetLastError() { return ::GetLastError(); }

#else

namespace {

int Descriptor(HANDLE file) { return static_cast<int>(reinterpret_cast<std::intptr_t>(file)); }

// Turns Windows access and disposition into open() flags. Reading and writing with CreateAlways,
// for example, gives O_RDWR | O_CREAT | O_TRUNC. Without write access the file is opened for
// reading only.
int OpenFlags(std::uint32_t access, std::uint32_t disposition) {
  const bool reads = access & GenericRead, writes = access & GenericWrite;
  int flags = reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
  switch (disposition) {
    case CreateNew:
      return flags | O_CREAT | O_EXCL;
    case CreateAlways:
      return flags | O_CREAT | O_TRUNC;
    case OpenAlways:
      return flags | O_CREAT;
    case TruncateExisting:
      return flags | O_TRUNC;
    default:
      return flags;
  }
}

}  // namespace

// The share mode has no POSIX counterpart and is not enforced here.
HANDLE CreateFileA(const char* path, std::uint32_t access, std::uint32_t /*shareMode*/,
                   std::uint32_t disposition, std::uint32_t /*attributes*/) {
  // O_CLOEXEC keeps the descriptor from programs this process starts; the process's umask takes
  // its bits off 0666.
  const int fd = ::open(path, OpenFlags(access, disposition) | O_CLOEXEC, 0666);
  return fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd));
}

// write() may take only part of the bytes, so the loop goes on from where it stopped: 100 bytes of
// which 60 were taken leave 40 for the next turn. True only when all were written, which a count
// of 0 meets without any call.
bool WriteFile(HANDLE file, const void* buffer, std::uint32_t count, std::uint32_t* written) {
  const auto* bytes = static_cast<const char*>(buffer);
  std::uint32_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(Descriptor(file), bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::uint32_t>(n);
  }
  if (written) *written = done;
  return done == count;
}

bool CloseHandle(HANDLE file) { return ::close(Descriptor(file)) == 0; }

// Ask right after the failure, since a later call may change errno.
std::uint32_t GetLastError() { return static_cast<std::uint32_t>(errno); }

#endif

}  // namespace platform
