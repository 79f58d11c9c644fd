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
// and to see what the program does, or to act between its steps as another program would:
//   FAULTSHIM_LOG     a file to which every fsync and fdatasync (with the path of what was
//                     flushed), rename and link (with the new name) is appended as a line
//   FAULTSHIM_ON_SYNC a shell command, run once, just before the first fsync of such a path
//   FAULTSHIM_CLOCK_BACK "<seconds>": the wall clock reads that much earlier
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool targeted(const std::string& path) {
  const char* wanted = std::getenv("FAULTSHIM_PATH");
  return wanted != nullptr && *wanted != '\0' && path.find(wanted) != std::string::npos;
}

std::string pathOf(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t length = readlink(link, path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

bool targetedDescriptor(int fd) { return targeted(pathOf(fd)); }

// The error number a variable asks for, or 0 when it is not set.
int requestedError(const char* variable, long* offset = nullptr) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value == '\0') return 0;
  char* rest = nullptr;
  const int error = static_cast<int>(std::strtol(value, &rest, 10));
  if (offset != nullptr) *offset = *rest == '@' ? std::strtol(rest + 1, nullptr, 10) : 0;
  return error;
}

int fail(int error) {
  errno = error;
  return -1;
}

void log(const char* call, const std::string& path) {
  static auto* const kOpenFile = next<int(const char*, int, ...)>("open");
  const char* log = std::getenv("FAULTSHIM_LOG");
  if (log == nullptr || *log == '\0') return;
  const int fd = kOpenFile(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string line = std::string(call) + ' ' + path + '\n';
  static_cast<void>(write(fd, line.data(), line.size()));
  close(fd);
}

// The command that another program's step stands for, run once.
void runOnSync(int fd) {
  const char* command = std::getenv("FAULTSHIM_ON_SYNC");
  if (command == nullptr || *command == '\0' || !targetedDescriptor(fd)) return;
  const std::string once = command;
  unsetenv("FAULTSHIM_ON_SYNC");
  static_cast<void>(std::system(once.c_str()));
}

// A flush as the program asks for it: seen, preceded by the other program's step, and failed
// where a test asks.
int sync(int fd, int (*next)(int), const char* call) {
  runOnSync(fd);
  log(call, pathOf(fd));
  const int error = requestedError("FAULTSHIM_SYNC");
  return error != 0 && targetedDescriptor(fd) ? fail(error) : next(fd);
}

time_t secondsBack() {
  const char* value = std::getenv("FAULTSHIM_CLOCK_BACK");
  return value == nullptr ? 0 : static_cast<time_t>(std::strtoll(value, nullptr, 10));
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t count) {
  static auto* const kNext = next<ssize_t(int, void*, size_t)>("read");
  long failAt = 0;
  const int error = requestedError("FAULTSHIM_READ", &failAt);
  if (error != 0 && targetedDescriptor(fd)) {
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    if (offset >= failAt) return fail(error);
    count = std::min<size_t>(count, static_cast<size_t>(failAt - offset));
  }
  return kNext(fd, buffer, count);
}

int fsync(int fd) {
  static auto* const kNext = next<int(int)>("fsync");
  return sync(fd, kNext, "fsync");
}

int fdatasync(int fd) {
  static auto* const kNext = next<int(int)>("fdatasync");
  return sync(fd, kNext, "fdatasync");
}

int open(const char* path, int flags, ...) {
  static auto* const kNext = next<int(const char*, int, ...)>("open");
  va_list rest;
  va_start(rest, flags);
  const mode_t mode =
      (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  const int error = requestedError("FAULTSHIM_TMPFILE");
  if (error != 0 && (flags & O_TMPFILE) == O_TMPFILE) return fail(error);
  return kNext(path, flags, mode);
}

int fchown(int fd, uid_t owner, gid_t group) {
  static auto* const kNext = next<int(int, uid_t, gid_t)>("fchown");
  const int error = requestedError("FAULTSHIM_CHOWN");
  return error != 0 && targetedDescriptor(fd) ? fail(error) : kNext(fd, owner, group);
}

int ftruncate(int fd, off_t length) {
  static auto* const kNext = next<int(int, off_t)>("ftruncate");
  const int error = requestedError("FAULTSHIM_TRUNCATE");
  return error != 0 && targetedDescriptor(fd) ? fail(error) : kNext(fd, length);
}

int rename(const char* from, const char* to) {
  static auto* const kNext = next<int(const char*, const char*)>("rename");
  log("rename", to);
  const int error = requestedError("FAULTSHIM_RENAME");
  return error != 0 && targeted(to) ? fail(error) : kNext(from, to);
}

int link(const char* from, const char* to) {
  static auto* const kNext = next<int(const char*, const char*)>("link");
  log("link", to);
  return kNext(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  static auto* const kNext = next<int(int, const char*, int, const char*, int)>("linkat");
  log("link", to);
  return kNext(fromFolder, from, toFolder, to, flags);
}

int clock_gettime(clockid_t clock, struct timespec* time) {
  static auto* const kNext = next<int(clockid_t, struct timespec*)>("clock_gettime");
  const int result = kNext(clock, time);
  if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE))
    time->tv_sec -= secondsBack();
  return result;
}

int gettimeofday(struct timeval* time, void* zone) {
  static auto* const kNext = next<int(struct timeval*, void*)>("gettimeofday");
  const int result = kNext(time, zone);
  if (result == 0) time->tv_sec -= secondsBack();
  return result;
}

}  // extern "C"
