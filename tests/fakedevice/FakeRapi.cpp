// A stand-in for the phone's remote API: the phone's files live in a folder on this computer,
// and environment variables, read at each call, decide how the phone behaves.
//
//   FAKE_RAPI_ROOT              folder that holds the phone's file system ("\A\b" is ROOT/A/b)
//   FAKE_RAPI_MAJOR             major version the phone reports (default 4)
//   FAKE_RAPI_CONNECT           made (default), refused or silent (never answers)
//   FAKE_RAPI_CONNECT_DELAY_MS  how long the answer to a connection request takes
//   FAKE_RAPI_FAIL              "CallName:error" makes that call fail with that error number
//   FAKE_RAPI_FAIL_PATH         limits FAKE_RAPI_FAIL to calls on a path that contains this text
//   FAKE_RAPI_REPORTED_SIZE     the size CeGetFileSize reports instead of the file's own
//   FAKE_RAPI_READ_EXTRA        CeReadFile reports this many bytes more than it read
//   FAKE_RAPI_WRITE_LIMIT       CeWriteFile writes at most this many bytes, then fails
//   FAKE_RAPI_LOG               file to which every call appends one line; "%p" in it stands
//                               for the process id, so each process keeps its own log
//
// Built with FAKE_RAPI_WITHOUT_QUERIES, it does not export CeGetFileSize and CeGetVersionEx;
// built with FAKE_RAPI_WITHOUT_FILE_MOVES, it does not export CeMoveFile and CeDeleteFile.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FakePlatform.h"
#include "RapiTypes.h"

namespace {

using platform::INVALID_HANDLE_VALUE;

constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorAccessDenied = 5;
constexpr std::uint32_t kErrorInvalidHandle = 6;
constexpr std::uint32_t kErrorGenFailure = 31;
constexpr std::uint32_t kErrorDiskFull = 112;
constexpr std::uint32_t kErrorAlreadyExists = 183;
constexpr std::int32_t kConnectionRefused = static_cast<std::int32_t>(0x80004005);

std::string Setting(const char* name, const char* fallback = "") {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

std::string LogPath() {
  std::string path = Setting("FAKE_RAPI_LOG");
  const std::size_t marker = path.find("%p");
  if (marker != std::string::npos) path.replace(marker, 2, std::to_string(::getpid()));
  return path;
}

void Log(const std::string& line) {
  const std::string path = LogPath();
  if (path.empty()) return;
  const int fd = fake::OpenFile(path, O_WRONLY | O_CREAT | O_APPEND);
  if (fd < 0) return;
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
  ::close(fd);
}

std::atomic<std::uint32_t> lastError{0};

// True when FAKE_RAPI_FAIL names this call; the call then reports the given error.
bool InjectedFailure(const std::string& call) {
  const std::string failure = Setting("FAKE_RAPI_FAIL");
  const std::string prefix = call + ":";
  if (failure.rfind(prefix, 0) != 0) return false;
  lastError = static_cast<std::uint32_t>(std::stoul(failure.substr(prefix.size())));
  return true;
}

// As above, for a call on a file: FAKE_RAPI_FAIL_PATH may spare the other files.
bool InjectedFailure(const std::string& call, const std::string& path) {
  const std::string only = Setting("FAKE_RAPI_FAIL_PATH");
  if (!only.empty() && path.find(only) == std::string::npos) return false;
  return InjectedFailure(call);
}

std::uint32_t NumberSetting(const char* name, std::uint32_t fallback) {
  const std::string value = Setting(name);
  return value.empty() ? fallback : static_cast<std::uint32_t>(std::stoul(value));
}

std::uint32_t ErrorFromErrno() {
  switch (errno) {
    case ENOENT:
      return kErrorFileNotFound;
    case EACCES:
    case EISDIR:
    case EBADF:
      return kErrorAccessDenied;
    default:
      return kErrorGenFailure;
  }
}

// ---- connections ----------------------------------------------------------------------------

// One connection attempt and the event that tells its end.
struct Connection {
  fake::ConnectionEvent event;
  bool abandoned = false;
};

std::mutex connectionsLock;
std::multimap<std::thread::id, std::shared_ptr<Connection>> connections;

std::shared_ptr<Connection> OpenConnection() {
  auto connection = std::make_shared<Connection>();
  if (!connection->event.Open()) return nullptr;
  return connection;
}

void Answer(Connection& connection, TRapiInit* request, bool refused) {
  std::lock_guard lock(connectionsLock);
  if (connection.abandoned) return;
  request->result = refused ? kConnectionRefused : 0;
  connection.event.Signal();
}

// ---- files ----------------------------------------------------------------------------------

std::mutex filesLock;
std::map<std::uintptr_t, int> files;  // handle value -> descriptor
std::uintptr_t nextFile = 0x1000;

std::string ToLocalPath(const char16_t* devicePath) {
  std::string path = Setting("FAKE_RAPI_ROOT");
  for (const char16_t* unit = devicePath; *unit; ++unit)
    path += *unit == u'\\' ? '/' : *unit < 0x80 ? static_cast<char>(*unit) : '?';
  return path;
}

// The phone's own spelling of a local path, for the log.
std::string PhonePath(const std::string& local) {
  return local.substr(Setting("FAKE_RAPI_ROOT").size());
}

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", value);
  return text;
}

int OpenFlags(std::uint32_t access, std::uint32_t disposition) {
  const bool reads = access & platform::GenericRead, writes = access & platform::GenericWrite;
  const int flags = reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
  switch (disposition) {
    case platform::CreateNew:
      return flags | O_CREAT | O_EXCL;
    case platform::CreateAlways:
      return flags | O_CREAT | O_TRUNC;
    case platform::OpenAlways:
      return flags | O_CREAT;
    case platform::TruncateExisting:
      return flags | O_TRUNC;
    default:
      return flags;
  }
}

int DescriptorOf(HANDLE file) {
  std::lock_guard lock(filesLock);
  const auto found = files.find(reinterpret_cast<std::uintptr_t>(file));
  return found == files.end() ? -1 : found->second;
}

}  // namespace

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeRapiInitEx(TRapiInit* request) {
  Log("CeRapiInitEx");
  auto connection = OpenConnection();
  if (!connection) return kConnectionRefused;
  request->event = connection->event.Handle();
  {
    std::lock_guard lock(connectionsLock);
    connections.emplace(std::this_thread::get_id(), connection);
  }
  const std::string outcome = Setting("FAKE_RAPI_CONNECT", "made");
  if (outcome == "silent") return 0;
  const bool refused = outcome == "refused";
  const int delay = std::atoi(Setting("FAKE_RAPI_CONNECT_DELAY_MS", "0").c_str());
  if (delay <= 0) {
    Answer(*connection, request, refused);
  } else {
    std::thread([connection, request, refused, delay] {
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      Answer(*connection, request, refused);
    }).detach();
  }
  return 0;
}

// Ends the connections that the calling thread started, answered or not.
FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeRapiUninit() {
  Log("CeRapiUninit");
  std::lock_guard lock(connectionsLock);
  const auto [first, last] = connections.equal_range(std::this_thread::get_id());
  for (auto it = first; it != last; ++it) {
    it->second->abandoned = true;
    it->second->event.Close();
  }
  connections.erase(first, last);
  return 0;
}

FAKE_RAPI_EXPORT HANDLE RAPI_CALL CeCreateFile(const char16_t* path, std::uint32_t access,
                                               std::uint32_t shareMode, void* /*security*/,
                                               std::uint32_t disposition, std::uint32_t attributes,
                                               HANDLE /*templateFile*/) {
  const std::string local = ToLocalPath(path);
  Log("CeCreateFile " + PhonePath(local) + " " + Hex(access) + " " + Hex(shareMode) + " " +
      Hex(disposition) + " " + Hex(attributes));
  if (InjectedFailure("CeCreateFile", local)) return INVALID_HANDLE_VALUE;
  const int fd = fake::OpenFile(local, OpenFlags(access, disposition));
  if (fd < 0) {
    lastError = ErrorFromErrno();
    return INVALID_HANDLE_VALUE;
  }
  std::lock_guard lock(filesLock);
  const std::uintptr_t handle = nextFile++;
  files[handle] = fd;
  return reinterpret_cast<HANDLE>(handle);
}

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeReadFile(HANDLE file, void* buffer, std::uint32_t count,
                                                   std::uint32_t* read, void* /*overlapped*/) {
  Log("CeReadFile " + std::to_string(count));
  if (InjectedFailure("CeReadFile")) return 0;
  const int fd = DescriptorOf(file);
  std::uint32_t done = 0;
  while (fd >= 0 && done < count) {
    const ssize_t n = ::read(fd, static_cast<char*>(buffer) + done, count - done);
    if (n < 0) {
      lastError = ErrorFromErrno();
      return 0;
    }
    if (n == 0) break;
    done += static_cast<std::uint32_t>(n);
  }
  if (fd < 0) lastError = kErrorInvalidHandle;
  if (read) *read = done + NumberSetting("FAKE_RAPI_READ_EXTRA", 0);
  return fd >= 0;
}

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeWriteFile(HANDLE file, const void* buffer,
                                                    std::uint32_t count, std::uint32_t* written,
                                                    void* /*overlapped*/) {
  Log("CeWriteFile " + std::to_string(count));
  if (InjectedFailure("CeWriteFile")) return 0;
  const int fd = DescriptorOf(file);
  const std::uint32_t allowed = std::min(count, NumberSetting("FAKE_RAPI_WRITE_LIMIT", count));
  const ssize_t n = fd < 0 ? -1 : ::write(fd, buffer, allowed);
  if (n < 0) {
    lastError = fd < 0 ? kErrorInvalidHandle : ErrorFromErrno();
    return 0;
  }
  if (written) *written = static_cast<std::uint32_t>(n);
  if (allowed < count) lastError = kErrorDiskFull;  // the storage filled up part way
  return allowed == count;
}

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeCloseHandle(HANDLE file) {
  Log("CeCloseHandle");
  std::lock_guard lock(filesLock);
  const auto found = files.find(reinterpret_cast<std::uintptr_t>(file));
  if (found == files.end()) return 0;
  ::close(found->second);
  files.erase(found);
  return 1;
}

FAKE_RAPI_EXPORT std::uint32_t RAPI_CALL CeGetLastError() {
  Log("CeGetLastError");
  return lastError;
}

#ifndef FAKE_RAPI_WITHOUT_FILE_MOVES

// Like the device's own move, it never replaces a file that exists.
FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeMoveFile(const char16_t* existing,
                                                   const char16_t* target) {
  const std::string from = ToLocalPath(existing), to = ToLocalPath(target);
  Log("CeMoveFile " + PhonePath(from) + " " + PhonePath(to));
  if (InjectedFailure("CeMoveFile", from)) return 0;
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(to))) {
    lastError = kErrorAlreadyExists;
    return 0;
  }
  std::filesystem::rename(from, to, error);
  if (error)
    lastError =
        error == std::errc::no_such_file_or_directory ? kErrorFileNotFound : kErrorAccessDenied;
  return !error;
}

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeDeleteFile(const char16_t* path) {
  const std::string local = ToLocalPath(path);
  Log("CeDeleteFile " + PhonePath(local));
  if (InjectedFailure("CeDeleteFile", local)) return 0;
  std::error_code error;
  if (!std::filesystem::remove(local, error)) {
    lastError = error ? kErrorAccessDenied : kErrorFileNotFound;
    return 0;
  }
  return 1;
}

#endif

#ifndef FAKE_RAPI_WITHOUT_QUERIES

FAKE_RAPI_EXPORT std::uint32_t RAPI_CALL CeGetFileSize(HANDLE file, std::uint32_t* sizeHigh) {
  Log("CeGetFileSize");
  if (InjectedFailure("CeGetFileSize")) return 0xFFFFFFFF;
  struct stat status {};
  const int fd = DescriptorOf(file);
  if (fd < 0 || ::fstat(fd, &status) != 0) {
    lastError = kErrorInvalidHandle;
    return 0xFFFFFFFF;
  }
  const std::string reported = Setting("FAKE_RAPI_REPORTED_SIZE");
  const auto size =
      reported.empty() ? static_cast<std::uint64_t>(status.st_size) : std::stoull(reported);
  if (sizeHigh) *sizeHigh = static_cast<std::uint32_t>(size >> 32);
  return static_cast<std::uint32_t>(size);
}

// A failed query leaves the record as the caller passed it.
FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeGetVersionEx(TCeOsVersionInfo* info) {
  Log("CeGetVersionEx " + std::to_string(info->size));
  if (InjectedFailure("CeGetVersionEx")) return 0;
  info->majorVersion =
      static_cast<std::uint32_t>(std::atoi(Setting("FAKE_RAPI_MAJOR", "4").c_str()));
  info->minorVersion = 21;
  info->buildNumber = 1088;
  info->platformId = 3;
  return 1;
}

#endif
