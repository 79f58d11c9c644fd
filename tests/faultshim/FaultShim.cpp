// SPDX-License-Identifier: GPL-3.0-or-later
// Makes chosen system calls fail on chosen files, for the faults that only the kernel can
// produce (a disk that fails a read or a flush). Loaded with LD_PRELOAD into a test process;
// it does nothing until these variables steer it, and reads them afresh on every call:
//   FAULTSHIM_PATH    only files whose path contains this text are hit
//   FAULTSHIM_READ    "<errno>@<offset>": a read fails with <errno> once the file offset has
//                     reached <offset>; a read across it stops there
//   FAULTSHIM_SYNC    "<errno>": fsync and fdatasync fail
//   FAULTSHIM_RENAME  "<errno>": a rename onto such a path fails
//   FAULTSHIM_TMPFILE "<errno>": opening an unnamed file (O_TMPFILE) fails, wherever it is
//   FAULTSHIM_CHOWN   "<errno>": fchown fails, as on a file system that keeps no owners
//   FAULTSHIM_TRUNCATE "<errno>": ftruncate fails
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool Targeted(const std::string& path) {
  const char* wanted = std::getenv("FAULTSHIM_PATH");
  return wanted != nullptr && *wanted != '\0' && path.find(wanted) != std::string::npos;
}

bool TargetedDescriptor(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t length = readlink(link, path, sizeof path - 1);
  return length > 0 && Targeted(std::string(path, static_cast<std::size_t>(length)));
}

// The error number a variable asks for, or 0 when it is not set.
int RequestedError(const char* variable, long* offset = nullptr) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return 0;
  char* rest = nullptr;
  const int error = static_cast<int>(std::strtol(value, &rest, 10));
  if (offset != nullptr) *offset = *rest == '@' ? std::strtol(rest + 1, nullptr, 10) : 0;
  return error;
}

int Fail(int error) {
  errno = error;
  return -1;
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t count) {
  static auto* const next = Next<ssize_t(int, void*, size_t)>("read");
  long failAt = 0;
  const int error = RequestedError("FAULTSHIM_READ", &failAt);
  if (error != 0 && TargetedDescriptor(fd)) {
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    if (offset >= failAt) return Fail(error);
    count = std::min<size_t>(count, static_cast<size_t>(failAt - offset));
  }
  return next(fd, buffer, count);
}

int fsync(int fd) {
  static auto* const next = Next<int(int)>("fsync");
  const int error = RequestedError("FAULTSHIM_SYNC");
  return error != 0 && TargetedDescriptor(fd) ? Fail(error) : next(fd);
}

int fdatasync(int fd) {
  static auto* const next = Next<int(int)>("fdatasync");
  const int error = RequestedError("FAULTSHIM_SYNC");
  return error != 0 && TargetedDescriptor(fd) ? Fail(error) : next(fd);
}

int open(const char* path, int flags, ...) {
  static auto* const next = Next<int(const char*, int, ...)>("open");
  va_list rest;
  va_start(rest, flags);
  const mode_t mode =
      (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  const int error = RequestedError("FAULTSHIM_TMPFILE");
  if (error != 0 && (flags & O_TMPFILE) == O_TMPFILE) return Fail(error);
  return next(path, flags, mode);
}

int fchown(int fd, uid_t owner, gid_t group) {
  static auto* const next = Next<int(int, uid_t, gid_t)>("fchown");
  const int error = RequestedError("FAULTSHIM_CHOWN");
  return error != 0 && TargetedDescriptor(fd) ? Fail(error) : next(fd, owner, group);
}

int ftruncate(int fd, off_t length) {
  static auto* const next = Next<int(int, off_t)>("ftruncate");
  const int error = RequestedError("FAULTSHIM_TRUNCATE");
  return error != 0 && TargetedDescriptor(fd) ? Fail(error) : next(fd, length);
}

int rename(const char* from, const char* to) {
  static auto* const next = Next<int(const char*, const char*)>("rename");
  const int error = RequestedError("FAULTSHIM_RENAME");
  return error != 0 && Targeted(to) ? Fail(error) : next(from, to);
}

}  // extern "C"
