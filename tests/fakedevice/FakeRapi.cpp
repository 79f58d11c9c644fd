// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the phone's remote API: the phone's files live in a folder on this computer,
// and environment variables, read at each call, decide how the phone behaves.
//
//   FAKE_RAPI_ROOT              folder that holds the phone's file system ("\A\b" is ROOT/A/b)
//   FAKE_RAPI_MAJOR             major version the phone reports (default 4)
//   FAKE_RAPI_CONNECT           made (default), refused or silent (never answers)
//   FAKE_RAPI_CONNECT_DELAY_MS  how long the answer to a connection request takes
//   FAKE_RAPI_FAIL              "CallName:error" makes that call fail with that error number
//   FAKE_RAPI_FAIL_PATH         limits FAKE_RAPI_FAIL to calls on a path that contains this text
//   FAKE_RAPI_FAIL_COUNT        FAKE_RAPI_FAIL fails only this many calls of the process
//   FAKE_RAPI_LIE               "CallName:error": that move or delete is done, then reported
//                               as failed with that error number
//   FAKE_RAPI_LIE_PATH          limits FAKE_RAPI_LIE to calls on a path that contains this text
//   FAKE_RAPI_DROP_AFTER        the link drops after this many calls of a connection
//                               (CeRapiInitEx is the first): every later call fails, until
//                               CeRapiUninit, which still ends the connection
//   FAKE_RAPI_REPORTED_SIZE     the size CeGetFileSize reports instead of the file's own
//   FAKE_RAPI_READ_EXTRA        CeReadFile reports this many bytes more than it read
//   FAKE_RAPI_WRITE_LIMIT       CeWriteFile writes at most this many bytes, then fails
//   FAKE_RAPI_WRITE_SENDS       CeWriteFile writes at most this many bytes and reports them all
//                               written
//   FAKE_RAPI_READ_CAP          CeReadFile reads at most this many bytes at a time
//   FAKE_RAPI_OPEN_FILES        file that holds how many phone files are open, rewritten at
//                               every open and close
//   FAKE_RAPI_LOG               file to which every call appends one line; "%p" in it stands
//                               for the process id, so each process keeps its own log
//   FAKE_RAPI_CALL_DELAY_MS     how long every call takes to reach the phone and come back
//                               (CeGetLastError, which answers from the last reply, takes none)
//   FAKE_RAPI_HANG              "CallName": that call is carried out, then its answer is held
//                               back for FAKE_RAPI_HANG_MS (default 60000), as by a phone that
//                               stopped answering
//   FAKE_RAPI_HANG_PATH         limits FAKE_RAPI_HANG to calls on a path that contains this text
//
// A phone file is read-only while its local file lacks the owner's write permission (set it
// with chmod): it is then neither deleted nor opened for writing, and CeSetFileAttributes
// sets or clears it.
//
// Built with FAKE_RAPI_WITHOUT_QUERIES, it does not export CeGetFileSize and CeGetVersionEx;
// built with FAKE_RAPI_WITHOUT_FILE_MOVES, it does not export CeMoveFile, CeDeleteFile and
// CeSetFileAttributes;
// built with FAKE_RAPI_WITHOUT_FILE_SEARCH, it does not export CeFindFirstFile,
// CeFindNextFile, CeFindClose and CeGetFileAttributes; built with FAKE_RAPI_WITHOUT_SEEK, it
// does not export CeSetFilePointer; built with FAKE_RAPI_WITHOUT_LAST_ERROR, it does not export
// CeGetLastError.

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
#include "device/rapi/RapiTypes.h"

namespace {

using platform::kInvalidHandleValue;

constexpr std::uint32_t kErrorFileNotFound = 2;
constexpr std::uint32_t kErrorNoMoreFiles = 18;
constexpr std::uint32_t kErrorDeviceNotConnected = 1167;
constexpr std::uint32_t kErrorAccessDenied = 5;
constexpr std::uint32_t kErrorInvalidHandle = 6;
constexpr std::uint32_t kErrorGenFailure = 31;
constexpr std::uint32_t kErrorFileExists = 80;
constexpr std::uint32_t kErrorDiskFull = 112;
constexpr std::uint32_t kErrorAlreadyExists = 183;
constexpr std::int32_t kConnectionRefused = static_cast<std::int32_t>(0x80004005);

std::string setting(const char* name, const char* fallback = "") {
  const char* value = std::getenv(name);
  return value ? value : fallback;
}

std::string logPath() {
  std::string path = setting("FAKE_RAPI_LOG");
  const std::size_t marker = path.find("%p");
  if (marker != std::string::npos) path.replace(marker, 2, std::to_string(::getpid()));
  return path;
}

void log(const std::string& line) {
  const std::string path = logPath();
  if (path.empty()) return;
  const int fd = fake::openFile(path, O_WRONLY | O_CREAT | O_APPEND);
  if (fd < 0) return;
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
  ::close(fd);
}

std::atomic<std::uint32_t> lastError{0};

std::uint32_t numberSetting(const char* name, std::uint32_t fallback) {
  const std::string value = setting(name);
  return value.empty() ? fallback : static_cast<std::uint32_t>(std::stoul(value));
}

// True when the setting `variable` ("CallName:error") names this call, and, for a call on a
// file, `pathVariable` does not spare that file; the call then reports the given error.
bool named(const char* variable, const char* pathVariable, const std::string& call,
           const std::string& path) {
  const std::string only = setting(pathVariable);
  if (!path.empty() && !only.empty() && path.find(only) == std::string::npos) return false;
  const std::string named = setting(variable);
  const std::string prefix = call + ":";
  if (named.rfind(prefix, 0) != 0) return false;
  lastError = static_cast<std::uint32_t>(std::stoul(named.substr(prefix.size())));
  return true;
}

std::atomic<std::uint32_t> failuresInjected{0};

// True when FAKE_RAPI_FAIL names this call, as many times as FAKE_RAPI_FAIL_COUNT allows.
bool injectedFailure(const std::string& call, const std::string& path = "") {
  if (!named("FAKE_RAPI_FAIL", "FAKE_RAPI_FAIL_PATH", call, path)) return false;
  return failuresInjected++ < numberSetting("FAKE_RAPI_FAIL_COUNT", 0xFFFFFFFF);
}

#ifndef FAKE_RAPI_WITHOUT_FILE_MOVES
// True when FAKE_RAPI_LIE names this call: it is done, then reported as failed.
bool lies(const std::string& call, const std::string& path) {
  return named("FAKE_RAPI_LIE", "FAKE_RAPI_LIE_PATH", call, path);
}
#endif

// ---- the link -------------------------------------------------------------------------------

// Declared first in a call: holds its answer back, once the call was carried out, when
// FAKE_RAPI_HANG names it.
class LateAnswer {
 public:
  explicit LateAnswer(const std::string& call, const std::string& path = "") {
    const std::string only = setting("FAKE_RAPI_HANG_PATH");
    late_ =
        setting("FAKE_RAPI_HANG") == call && (only.empty() || path.find(only) != std::string::npos);
  }
  ~LateAnswer() {
    if (late_)
      std::this_thread::sleep_for(
          std::chrono::milliseconds(numberSetting("FAKE_RAPI_HANG_MS", 60000)));
  }
  LateAnswer(const LateAnswer&) = delete;
  LateAnswer& operator=(const LateAnswer&) = delete;

 private:
  bool late_ = false;
};

std::atomic<std::uint32_t> callsOfConnection{0};

void takeTheRoundTrip() {
  const std::uint32_t delay = numberSetting("FAKE_RAPI_CALL_DELAY_MS", 0);
  if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
}

// Logs the call and counts it; false, with the error of a lost link, once the link dropped.
bool enter(const std::string& line) {
  log(line);
  if (line != "CeGetLastError") takeTheRoundTrip();
  if (++callsOfConnection <= numberSetting("FAKE_RAPI_DROP_AFTER", 0xFFFFFFFF)) return true;
  lastError = kErrorDeviceNotConnected;
  return false;
}

std::uint32_t errorFromErrno() {
  switch (errno) {
    case ENOENT:
      return kErrorFileNotFound;
    case EEXIST:
      return kErrorFileExists;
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

std::shared_ptr<Connection> openConnection() {
  auto connection = std::make_shared<Connection>();
  if (!connection->event.open()) return nullptr;
  return connection;
}

void answer(Connection& connection, RapiInit* request, bool refused) {
  std::lock_guard lock(connectionsLock);
  if (connection.abandoned) return;
  request->result = refused ? kConnectionRefused : 0;
  connection.event.signal();
}

// ---- files ----------------------------------------------------------------------------------

std::mutex filesLock;
std::map<std::uintptr_t, int> files;  // handle value -> descriptor, -1 once its connection ended
std::map<std::uintptr_t, std::thread::id> openers;  // handle value -> the thread that opened it
std::uintptr_t nextFile = 0x1000;

std::string toLocalPath(const char16_t* devicePath) {
  std::string path = setting("FAKE_RAPI_ROOT");
  for (const char16_t* unit = devicePath; *unit; ++unit)
    path += *unit == u'\\' ? '/' : *unit < 0x80 ? static_cast<char>(*unit) : '?';
  return path;
}

// The phone's own spelling of a local path, for the log.
std::string phonePath(const std::string& local) {
  return local.substr(setting("FAKE_RAPI_ROOT").size());
}

std::string hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", value);
  return text;
}

int openFlags(std::uint32_t access, std::uint32_t disposition) {
  const bool reads = access & platform::kGenericRead, writes = access & platform::kGenericWrite;
  const int flags = reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
  switch (disposition) {
    case platform::kCreateNew:
      return flags | O_CREAT | O_EXCL;
    case platform::kCreateAlways:
      return flags | O_CREAT | O_TRUNC;
    case platform::kOpenAlways:
      return flags | O_CREAT;
    case platform::kTruncateExisting:
      return flags | O_TRUNC;
    default:
      return flags;
  }
}

int descriptorOf(HANDLE file) {
  std::lock_guard lock(filesLock);
  const auto found = files.find(reinterpret_cast<std::uintptr_t>(file));
  return found == files.end() ? -1 : found->second;
}

// Checked by the mode bits themselves, as a test run by root would write any file.
bool isReadOnly(const std::string& local) {
  std::error_code error;
  const auto status = std::filesystem::status(local, error);
  return !error && std::filesystem::is_regular_file(status) &&
         (status.permissions() & std::filesystem::perms::owner_write) ==
             std::filesystem::perms::none;
}

// Called with filesLock held.
void recordOpenFiles() {
  const std::string path = setting("FAKE_RAPI_OPEN_FILES");
  if (path.empty()) return;
  const int fd = fake::openFile(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (fd < 0) return;
  const std::string count = std::to_string(files.size());
  [[maybe_unused]] const ssize_t written = ::write(fd, count.data(), count.size());
  ::close(fd);
}

#ifndef FAKE_RAPI_WITHOUT_FILE_SEARCH

// ---- searches -------------------------------------------------------------------------------

// A name matches a pattern of literal characters, "*" (any run) and "?" (any one).
bool matchesPattern(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*')
    return matchesPattern(pattern + 1, name) || (*name && matchesPattern(pattern, name + 1));
  return *name && (*pattern == '?' || *pattern == *name) && matchesPattern(pattern + 1, name + 1);
}

std::mutex searchesLock;
std::map<std::uintptr_t, std::vector<std::filesystem::path>> searches;  // handle -> files left
std::uintptr_t nextSearch = 0x8000;

std::uint32_t attributesOf(const std::filesystem::path& path) {
  if (std::filesystem::is_directory(path)) return 0x10;
  return isReadOnly(path.string()) ? platform::kFileAttributeReadOnly
                                   : platform::kFileAttributeNormal;
}

void describe(const std::filesystem::path& path, CeFindData* found) {
  *found = CeFindData{};
  found->attributes = attributesOf(path);
  std::error_code error;
  const std::uint64_t size =
      std::filesystem::is_regular_file(path, error) ? std::filesystem::file_size(path, error) : 0;
  found->sizeLow = static_cast<std::uint32_t>(size);
  found->sizeHigh = static_cast<std::uint32_t>(size >> 32);
  const auto written = std::filesystem::last_write_time(path, error).time_since_epoch().count();
  found->lastWriteTime[0] = static_cast<std::uint32_t>(written);
  found->lastWriteTime[1] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(written) >> 32);
  const std::string name = path.filename().string();
  for (std::size_t i = 0; i < name.size() && i + 1 < std::size(found->fileName); ++i)
    found->fileName[i] = static_cast<unsigned char>(name[i]);
}

// The files of the pattern's folder whose names match it, in name order.
std::vector<std::filesystem::path> matching(const std::filesystem::path& pattern) {
  std::vector<std::filesystem::path> matches;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(pattern.parent_path(), error)) {
    if (matchesPattern(pattern.filename().string().c_str(),
                       entry.path().filename().string().c_str()))
      matches.push_back(entry.path());
  }
  std::sort(matches.begin(), matches.end(), std::greater<>());  // taken from the back
  return matches;
}

#endif

}  // namespace

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeRapiInitEx(RapiInit* request) {
  callsOfConnection = 0;
  if (!enter("CeRapiInitEx")) return kConnectionRefused;
  auto connection = openConnection();
  if (!connection) return kConnectionRefused;
  request->event = connection->event.handle();
  {
    std::lock_guard lock(connectionsLock);
    connections.emplace(std::this_thread::get_id(), connection);
  }
  const std::string outcome = setting("FAKE_RAPI_CONNECT", "made");
  if (outcome == "silent") return 0;
  const bool refused = outcome == "refused";
  const int delay = std::atoi(setting("FAKE_RAPI_CONNECT_DELAY_MS", "0").c_str());
  if (delay <= 0) {
    answer(*connection, request, refused);
  } else {
    std::thread([connection, request, refused, delay] {
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      answer(*connection, request, refused);
    }).detach();
  }
  return 0;
}

namespace {

// A phone closes what a connection left open when it ends, as a given-up call leaves its
// file; the handle still counts as one the caller never closed.
void endFilesOfThisThread() {
  std::lock_guard lock(filesLock);
  for (auto& [handle, fd] : files) {
    if (fd < 0 || openers[handle] != std::this_thread::get_id()) continue;
    ::close(fd);
    fd = -1;
  }
}

}  // namespace

// Ends the connections that the calling thread started, answered or not; also after the link
// dropped.
FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeRapiUninit() {
  log("CeRapiUninit");
  endFilesOfThisThread();
  std::lock_guard lock(connectionsLock);
  const auto [first, last] = connections.equal_range(std::this_thread::get_id());
  for (auto it = first; it != last; ++it) {
    it->second->abandoned = true;
    it->second->event.close();
  }
  connections.erase(first, last);
  return 0;
}

FAKE_RAPI_EXPORT HANDLE RAPI_CALL CeCreateFile(const char16_t* path, std::uint32_t access,
                                               std::uint32_t shareMode, void* /*security*/,
                                               std::uint32_t disposition, std::uint32_t attributes,
                                               HANDLE /*templateFile*/) {
  const std::string local = toLocalPath(path);
  const LateAnswer late("CeCreateFile", local);
  if (!enter("CeCreateFile " + phonePath(local) + " " + hex(access) + " " + hex(shareMode) + " " +
             hex(disposition) + " " + hex(attributes)) ||
      injectedFailure("CeCreateFile", local)) {
    return kInvalidHandleValue;
  }
  if ((access & platform::kGenericWrite) && isReadOnly(local)) {
    lastError = kErrorAccessDenied;
    return kInvalidHandleValue;
  }
  const int fd = fake::openFile(local, openFlags(access, disposition));
  if (fd < 0) {
    lastError = errorFromErrno();
    return kInvalidHandleValue;
  }
  std::lock_guard lock(filesLock);
  const std::uintptr_t handle = nextFile++;
  files[handle] = fd;
  openers[handle] = std::this_thread::get_id();
  recordOpenFiles();
  return reinterpret_cast<HANDLE>(handle);
}

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeReadFile(HANDLE file, void* buffer, std::uint32_t count,
                                                   std::uint32_t* read, void* /*overlapped*/) {
  const LateAnswer late("CeReadFile");
  if (!enter("CeReadFile " + std::to_string(count)) || injectedFailure("CeReadFile")) return 0;
  const int fd = descriptorOf(file);
  const std::uint32_t wanted = std::min(count, numberSetting("FAKE_RAPI_READ_CAP", count));
  std::uint32_t done = 0;
  while (fd >= 0 && done < wanted) {
    const ssize_t n = ::read(fd, static_cast<char*>(buffer) + done, wanted - done);
    if (n < 0) {
      lastError = errorFromErrno();
      return 0;
    }
    if (n == 0) break;
    done += static_cast<std::uint32_t>(n);
  }
  if (fd < 0) lastError = kErrorInvalidHandle;
  if (read) *read = done + numberSetting("FAKE_RAPI_READ_EXTRA", 0);
  return fd >= 0;
}

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeWriteFile(HANDLE file, const void* buffer,
                                                    std::uint32_t count, std::uint32_t* written,
                                                    void* /*overlapped*/) {
  const LateAnswer late("CeWriteFile");
  if (!enter("CeWriteFile " + std::to_string(count)) || injectedFailure("CeWriteFile")) return 0;
  const int fd = descriptorOf(file);
  const std::uint32_t allowed = std::min(count, numberSetting("FAKE_RAPI_WRITE_LIMIT", count));
  const std::uint32_t sent = std::min(allowed, numberSetting("FAKE_RAPI_WRITE_SENDS", allowed));
  const ssize_t n = fd < 0 ? -1 : ::write(fd, buffer, sent);
  if (n < 0) {
    lastError = fd < 0 ? kErrorInvalidHandle : errorFromErrno();
    return 0;
  }
  // What was held back is reported written all the same.
  if (written) *written = static_cast<std::uint32_t>(n) + (allowed - sent);
  if (allowed < count) lastError = kErrorDiskFull;  // the storage filled up part way
  return allowed == count;
}

// A file whose link dropped is closed on the phone's side all the same, so the count of open
// files shows only what the caller never closed.
FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeCloseHandle(HANDLE file) {
  const bool linked = enter("CeCloseHandle");
  std::lock_guard lock(filesLock);
  const auto found = files.find(reinterpret_cast<std::uintptr_t>(file));
  if (found == files.end()) return 0;
  if (found->second >= 0) ::close(found->second);
  openers.erase(found->first);
  files.erase(found);
  recordOpenFiles();
  return linked;
}

#ifndef FAKE_RAPI_WITHOUT_LAST_ERROR
FAKE_RAPI_EXPORT std::uint32_t RAPI_CALL CeGetLastError() {
  enter("CeGetLastError");
  return lastError;
}
#endif

#ifndef FAKE_RAPI_WITHOUT_SEEK
// Only moves from the start are needed; the position is that of the file's descriptor.
FAKE_RAPI_EXPORT std::uint32_t RAPI_CALL CeSetFilePointer(HANDLE file, std::int32_t distance,
                                                          std::int32_t* distanceHigh,
                                                          std::uint32_t moveMethod) {
  if (!enter("CeSetFilePointer " + std::to_string(distance) + " " + std::to_string(moveMethod)) ||
      injectedFailure("CeSetFilePointer"))
    return 0xFFFFFFFF;
  const std::int64_t offset =
      (distanceHigh ? std::int64_t{*distanceHigh} * 0x100000000 : 0) + distance;
  const int whence = moveMethod == 0 ? SEEK_SET : moveMethod == 1 ? SEEK_CUR : SEEK_END;
  const int fd = descriptorOf(file);
  const std::int64_t position = fd < 0 ? -1 : ::lseek(fd, static_cast<off_t>(offset), whence);
  if (position < 0) {
    lastError = fd < 0 ? kErrorInvalidHandle : errorFromErrno();
    return 0xFFFFFFFF;
  }
  if (distanceHigh) *distanceHigh = static_cast<std::int32_t>(position >> 32);
  return static_cast<std::uint32_t>(position);
}
#endif

#ifndef FAKE_RAPI_WITHOUT_FILE_MOVES

// Like the device's own move, it never replaces a file that exists.
FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeMoveFile(const char16_t* existing,
                                                   const char16_t* target) {
  const std::string from = toLocalPath(existing), to = toLocalPath(target);
  const LateAnswer late("CeMoveFile", from);
  if (!enter("CeMoveFile " + phonePath(from) + " " + phonePath(to)) ||
      injectedFailure("CeMoveFile", from)) {
    return 0;
  }
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(to))) {
    lastError = kErrorAlreadyExists;
    return 0;
  }
  std::filesystem::rename(from, to, error);
  if (error)
    lastError =
        error == std::errc::no_such_file_or_directory ? kErrorFileNotFound : kErrorAccessDenied;
  return !error && !lies("CeMoveFile", from);
}

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeDeleteFile(const char16_t* path) {
  const std::string local = toLocalPath(path);
  if (!enter("CeDeleteFile " + phonePath(local)) || injectedFailure("CeDeleteFile", local))
    return 0;
  if (isReadOnly(local)) {
    lastError = kErrorAccessDenied;
    return 0;
  }
  std::error_code error;
  if (!std::filesystem::remove(local, error)) {
    lastError = error ? kErrorAccessDenied : kErrorFileNotFound;
    return 0;
  }
  return !lies("CeDeleteFile", local);
}

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeSetFileAttributes(const char16_t* path,
                                                            std::uint32_t attributes) {
  const std::string local = toLocalPath(path);
  if (!enter("CeSetFileAttributes " + phonePath(local) + " " + hex(attributes)) ||
      injectedFailure("CeSetFileAttributes", local)) {
    return 0;
  }
  std::error_code error;
  std::filesystem::permissions(local, std::filesystem::perms::owner_write,
                               attributes & platform::kFileAttributeReadOnly
                                   ? std::filesystem::perm_options::remove
                                   : std::filesystem::perm_options::add,
                               error);
  if (error)
    lastError =
        error == std::errc::no_such_file_or_directory ? kErrorFileNotFound : kErrorAccessDenied;
  return !error;
}

#endif

#ifndef FAKE_RAPI_WITHOUT_FILE_SEARCH

FAKE_RAPI_EXPORT HANDLE RAPI_CALL CeFindFirstFile(const char16_t* pattern, CeFindData* found) {
  const std::string local = toLocalPath(pattern);
  if (!enter("CeFindFirstFile " + phonePath(local)) || injectedFailure("CeFindFirstFile", local))
    return kInvalidHandleValue;
  std::vector<std::filesystem::path> matches = matching(local);
  if (matches.empty()) {
    lastError = kErrorFileNotFound;
    return kInvalidHandleValue;
  }
  describe(matches.back(), found);
  matches.pop_back();
  std::lock_guard lock(searchesLock);
  const std::uintptr_t handle = nextSearch++;
  searches[handle] = std::move(matches);
  return reinterpret_cast<HANDLE>(handle);
}

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeFindNextFile(HANDLE search, CeFindData* found) {
  if (!enter("CeFindNextFile") || injectedFailure("CeFindNextFile")) return 0;
  std::lock_guard lock(searchesLock);
  const auto open = searches.find(reinterpret_cast<std::uintptr_t>(search));
  if (open == searches.end() || open->second.empty()) {
    lastError = open == searches.end() ? kErrorInvalidHandle : kErrorNoMoreFiles;
    return 0;
  }
  describe(open->second.back(), found);
  open->second.pop_back();
  return 1;
}

FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeFindClose(HANDLE search) {
  const bool linked = enter("CeFindClose");
  std::lock_guard lock(searchesLock);
  return searches.erase(reinterpret_cast<std::uintptr_t>(search)) == 1 && linked;
}

FAKE_RAPI_EXPORT std::uint32_t RAPI_CALL CeGetFileAttributes(const char16_t* path) {
  const std::string local = toLocalPath(path);
  if (!enter("CeGetFileAttributes " + phonePath(local)) ||
      injectedFailure("CeGetFileAttributes", local)) {
    return 0xFFFFFFFF;
  }
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(local, error))) {
    lastError = kErrorFileNotFound;
    return 0xFFFFFFFF;
  }
  return attributesOf(local);
}

#endif

#ifndef FAKE_RAPI_WITHOUT_QUERIES

FAKE_RAPI_EXPORT std::uint32_t RAPI_CALL CeGetFileSize(HANDLE file, std::uint32_t* sizeHigh) {
  const LateAnswer late("CeGetFileSize");
  if (!enter("CeGetFileSize") || injectedFailure("CeGetFileSize")) return 0xFFFFFFFF;
  struct stat status {};
  const int fd = descriptorOf(file);
  if (fd < 0 || ::fstat(fd, &status) != 0) {
    lastError = kErrorInvalidHandle;
    return 0xFFFFFFFF;
  }
  const std::string reported = setting("FAKE_RAPI_REPORTED_SIZE");
  const auto size =
      reported.empty() ? static_cast<std::uint64_t>(status.st_size) : std::stoull(reported);
  if (sizeHigh) *sizeHigh = static_cast<std::uint32_t>(size >> 32);
  return static_cast<std::uint32_t>(size);
}

// A failed query leaves the record as the caller passed it.
FAKE_RAPI_EXPORT std::int32_t RAPI_CALL CeGetVersionEx(CeOsVersionInfo* info) {
  if (!enter("CeGetVersionEx " + std::to_string(info->size)) || injectedFailure("CeGetVersionEx"))
    return 0;
  info->majorVersion =
      static_cast<std::uint32_t>(std::atoi(setting("FAKE_RAPI_MAJOR", "4").c_str()));
  info->minorVersion = 21;
  info->buildNumber = 1088;
  info->platformId = 3;
  return 1;
}

#endif
