// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/FileStamp.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "platform/system/WindowsPath.h"
#else
#include <sys/stat.h>
#endif

namespace platform {

#ifdef _WIN32

namespace {

// Windows counts 100-nanosecond ticks from 1601.
constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;

// Answers nanoseconds: one tick past the start of 1970 gives 1 * 100 = 100, and earlier times come
// out negative.
std::int64_t sinceEpoch(std::int64_t ticks) { return (ticks - kTicksFrom1601To1970) * 100; }

// Two queries are needed: the first gives the volume, file number and size, the second the change
// time, which the first lacks. If either fails there is no stamp. The handle stays the caller's to
// close.
std::optional<FileStamp> stampOfHandle(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  FILE_BASIC_INFO times{};
  if (!GetFileInformationByHandle(file, &information) ||
      !GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times))
    return std::nullopt;
  const auto join = [](DWORD high, DWORD low) {
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined. High 1 and low 5
    // give 4294967301.
    return (static_cast<std::uint64_t>(high) << 32) | low;
  };
  return FileStamp{information.dwVolumeSerialNumber,
                   join(information.nFileIndexHigh, information.nFileIndexLow),
                   join(information.nFileSizeHigh, information.nFileSizeLow),
                   sinceEpoch(times.LastWriteTime.QuadPart), sinceEpoch(times.ChangeTime.QuadPart)};
}

}  // namespace

// The backup flag lets CreateFileW open a folder too, so a folder also gets a stamp.
std::optional<FileStamp> stampOf(const std::filesystem::path& path) {
  // Asking for no access at all opens even a file that another program holds without sharing.
  const HANDLE file = CreateFileW(forFileCalls(path).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileStamp> stamp = stampOfHandle(file);
  CloseHandle(file);
  return stamp;
}

// The handle still belongs to the descriptor, so it is not closed here.
std::optional<FileStamp> stampOfDescriptor(int fd) {
  const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  return stampOfHandle(file);
}

#else

namespace {

// Widened first so that the product is computed in 64 bits: 2 s and 5 ns give 2000000005.
std::int64_t sinceEpoch(const struct timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

FileStamp stampOfInformation(const struct stat& information) {
  return FileStamp{static_cast<std::uint64_t>(information.st_dev),
                   static_cast<std::uint64_t>(information.st_ino),
                   static_cast<std::uint64_t>(information.st_size), sinceEpoch(information.st_mtim),
                   sinceEpoch(information.st_ctim)};
}

}  // namespace

// A link whose target is missing gives nothing, as stat looks at the target.
std::optional<FileStamp> stampOf(const std::filesystem::path& path) {
  struct stat information {};
  if (::stat(path.c_str(), &information) != 0) return std::nullopt;
  return stampOfInformation(information);
}

// Asks the open file rather than a name, so the stamp stays that of the file being read even if
// its name now leads to another.
std::optional<FileStamp> stampOfDescriptor(int fd) {
  struct stat information {};
  if (::fstat(fd, &information) != 0) return std::nullopt;
  return stampOfInformation(information);
}

#endif

}  // namespace platform
