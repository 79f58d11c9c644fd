// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/rapi/SynceAdapter.h"

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "device/rapi/RapiTypes.h"
#include "platform/system/SignalEvent.h"

namespace synce {

namespace {

using Handle = std::uint32_t;  // SynCE's handle: a number, not a pointer
constexpr Handle kNoHandle = 0xFFFFFFFF;
constexpr std::uint32_t kErrorDeviceNotConnected = 1167;
constexpr std::int32_t kFailed = static_cast<std::int32_t>(0x80004005);

// The phone may send a version record longer than the 276 bytes of ours, and the library
// copies all of it.
constexpr std::size_t kVersionScratchBytes = 4096;

struct RapiConnection;  // the library's own

// The library's entry points: plain C calls, BOOL and DWORD as 32-bit unsigned numbers.
struct Library {
  RapiConnection* (*connectionFromName)(const char*) = nullptr;
  void (*connectionSelect)(RapiConnection*) = nullptr;
  void (*connectionDestroy)(RapiConnection*) = nullptr;
  std::int32_t (*rapiInit)() = nullptr;
  std::int32_t (*rapiUninit)() = nullptr;
  std::int32_t (*rapiGetError)() = nullptr;
  std::uint32_t (*getLastError)() = nullptr;
  Handle (*createFile)(const char16_t*, std::uint32_t, std::uint32_t, void*, std::uint32_t,
                       std::uint32_t, Handle) = nullptr;
  std::uint32_t (*readFile)(Handle, void*, std::uint32_t, std::uint32_t*, void*) = nullptr;
  std::uint32_t (*writeFile)(Handle, const void*, std::uint32_t, std::uint32_t*, void*) = nullptr;
  std::uint32_t (*closeHandle)(Handle) = nullptr;
  std::uint32_t (*getFileSize)(Handle, std::uint32_t*) = nullptr;
  std::uint32_t (*getVersionEx)(void*) = nullptr;
  std::uint32_t (*moveFile)(const char16_t*, const char16_t*) = nullptr;
  std::uint32_t (*deleteFile)(const char16_t*) = nullptr;
  Handle (*findFirstFile)(const char16_t*, CeFindData*) = nullptr;
  std::uint32_t (*findNextFile)(Handle, CeFindData*) = nullptr;
  std::uint32_t (*findClose)(Handle) = nullptr;
  std::uint32_t (*getFileAttributes)(const char16_t*) = nullptr;
  std::uint32_t (*setFileAttributes)(const char16_t*, std::uint32_t) = nullptr;
  std::uint32_t (*setFilePointer)(Handle, std::int32_t, std::int32_t*, std::uint32_t) = nullptr;

  bool connects() const {
    return connectionFromName && connectionSelect && connectionDestroy && rapiInit && rapiUninit;
  }
};

// Filled once before the binding publishes its table, only read afterwards.
Library library;

HANDLE widen(Handle handle) {
  return handle == kNoHandle ? platform::kInvalidHandleValue
                             : reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle));
}

Handle narrow(HANDLE handle) {
  return static_cast<Handle>(reinterpret_cast<std::uintptr_t>(handle));
}

// One connection and the thread that makes it and carries out its calls. The thread holds
// the object, so a late answer from the library finds it even when everyone else let go.
class Connection {
 public:
  // Starts the attempt; null when no event or thread could be had.
  static std::shared_ptr<Connection> start(RapiInit* request);

  // Carries out `call` on the connection's thread and waits for it; false, without calling,
  // when the connection was not made or is ending.
  bool run(const std::function<void()>& call);

  // Before the answer, abandons the attempt at once: the answer will touch nothing of the
  // caller's. After it, ends the connection on its thread once the calls before are done.
  std::int32_t end();

  // True when the transport failed in the last call; touched on the connection's thread only.
  bool linkLost = false;

 private:
  struct Task {
    const std::function<void()>& call;
    bool done = false;
  };
  enum class State { kConnecting, kAnswered, kAbandoned, kEnded };

  void serve(RapiInit* request);
  void answer(RapiInit* request, std::int32_t result);
  void serveCalls();

  std::mutex lock_;
  std::condition_variable changed_;
  State state_ = State::kConnecting;
  bool connected_ = false;
  bool ending_ = false;
  std::int32_t endResult_ = 0;
  std::deque<Task*> tasks_;
  platform::SignalEvent event_;
};

std::shared_ptr<Connection> Connection::start(RapiInit* request) {
  auto connection = std::make_shared<Connection>();
  if (!connection->event_.open()) return nullptr;
  request->event = connection->event_.handle();
  try {
    std::thread([connection, request] { connection->serve(request); }).detach();
  } catch (const std::system_error&) {
    request->event = nullptr;
    return nullptr;
  }
  return connection;
}

void Connection::serve(RapiInit* request) {
  RapiConnection* made = library.connectionFromName(nullptr);
  std::int32_t result = kFailed;
  if (made) {
    library.connectionSelect(made);
    result = library.rapiInit();  // can block for half a minute
  }
  answer(request, result);
  serveCalls();
  std::int32_t ended = 0;
  if (made) {
    ended = library.rapiUninit();
    library.connectionDestroy(made);
  }
  std::lock_guard hold(lock_);
  endResult_ = ended;
  state_ = State::kEnded;
  event_.close();
  changed_.notify_all();
}

void Connection::answer(RapiInit* request, std::int32_t result) {
  std::lock_guard hold(lock_);
  if (state_ != State::kConnecting) return;  // abandoned: the request may be gone
  request->result = result;
  connected_ = result >= 0;
  state_ = State::kAnswered;
  event_.signal();
}

void Connection::serveCalls() {
  std::unique_lock hold(lock_);
  for (;;) {
    changed_.wait(hold,
                  [this] { return !tasks_.empty() || ending_ || state_ != State::kAnswered; });
    if (tasks_.empty()) return;
    Task* task = tasks_.front();
    tasks_.pop_front();
    hold.unlock();
    task->call();
    hold.lock();
    task->done = true;
    changed_.notify_all();
  }
}

bool Connection::run(const std::function<void()>& call) {
  Task task{call};
  std::unique_lock hold(lock_);
  if (state_ != State::kAnswered || !connected_ || ending_) return false;
  tasks_.push_back(&task);
  changed_.notify_all();
  changed_.wait(hold, [&task] { return task.done; });
  return true;
}

std::int32_t Connection::end() {
  std::unique_lock hold(lock_);
  if (state_ == State::kConnecting) {
    state_ = State::kAbandoned;
    event_.close();  // nobody waits on it any more
    return 0;
  }
  ending_ = true;
  changed_.notify_all();
  changed_.wait(hold, [this] { return state_ == State::kEnded; });
  return endResult_;
}

// The connections by the thread that started each, and the one that file calls go to: the
// latest. Never destroyed, as a connection's thread may still be waiting for the library when
// the program ends.
struct Connections {
  std::mutex lock;
  std::multimap<std::thread::id, std::shared_ptr<Connection>> byStarter;
  std::shared_ptr<Connection> current;
};

Connections& connections() {
  static auto* all = new Connections;
  return *all;
}

std::shared_ptr<Connection> current() {
  std::lock_guard hold(connections().lock);
  return connections().current;
}

// Runs `call` on the current connection's thread and notes whether its transport failed;
// `failed` when there is no connection to run it on.
template <typename Result, typename Call>
Result onConnection(Result failed, Call call) {
  const std::shared_ptr<Connection> connection = current();
  Result result = failed;
  if (!connection) return failed;
  connection->run([&] {
    result = call();
    connection->linkLost = library.rapiGetError && library.rapiGetError() < 0;
  });
  return result;
}

std::int32_t toBool(std::uint32_t value) { return value != 0; }

// ---- the adapter functions, in the binding's signatures ------------------------------------

std::int32_t RAPI_CALL initEx(RapiInit* request) {
  const std::shared_ptr<Connection> connection = Connection::start(request);
  if (!connection) return kFailed;
  std::lock_guard hold(connections().lock);
  connections().byStarter.emplace(std::this_thread::get_id(), connection);
  connections().current = connection;
  return 0;
}

// Ends the connections that the calling thread started.
std::int32_t RAPI_CALL uninit() {
  std::vector<std::shared_ptr<Connection>> ending;
  {
    std::lock_guard hold(connections().lock);
    const auto [first, last] = connections().byStarter.equal_range(std::this_thread::get_id());
    for (auto it = first; it != last; ++it) {
      if (it->second == connections().current) connections().current = nullptr;
      ending.push_back(it->second);
    }
    connections().byStarter.erase(first, last);
  }
  std::int32_t result = 0;
  for (const auto& connection : ending) result = connection->end();
  return result;
}

HANDLE RAPI_CALL createFile(const char16_t* path, std::uint32_t access, std::uint32_t shareMode,
                            void* security, std::uint32_t disposition, std::uint32_t attributes,
                            HANDLE templateFile) {
  return widen(onConnection(kNoHandle, [&] {
    return library.createFile(path, access, shareMode, security, disposition, attributes,
                              narrow(templateFile));
  }));
}

std::int32_t RAPI_CALL readFile(HANDLE file, void* buffer, std::uint32_t count, std::uint32_t* read,
                                void* overlapped) {
  return toBool(onConnection(
      0u, [&] { return library.readFile(narrow(file), buffer, count, read, overlapped); }));
}

std::int32_t RAPI_CALL writeFile(HANDLE file, const void* buffer, std::uint32_t count,
                                 std::uint32_t* written, void* overlapped) {
  return toBool(onConnection(
      0u, [&] { return library.writeFile(narrow(file), buffer, count, written, overlapped); }));
}

std::int32_t RAPI_CALL closeHandle(HANDLE file) {
  return toBool(onConnection(0u, [&] { return library.closeHandle(narrow(file)); }));
}

// After a lost link the library still answers the number of an earlier call; the transfer
// says "device not connected" there, as RAPI.DLL does.
std::uint32_t RAPI_CALL getLastError() {
  const std::shared_ptr<Connection> connection = current();
  std::uint32_t error = kErrorDeviceNotConnected;
  if (connection) {
    connection->run([&] {
      if (connection->linkLost) return;
      const std::uint32_t answer = library.getLastError();
      // The transport's own result decides: a number read over a link that failed is stale.
      connection->linkLost = library.rapiGetError && library.rapiGetError() < 0;
      if (!connection->linkLost) error = answer;
    });
  }
  return error;
}

std::uint32_t RAPI_CALL getFileSize(HANDLE file, std::uint32_t* sizeHigh) {
  return onConnection(0xFFFFFFFFu, [&] { return library.getFileSize(narrow(file), sizeHigh); });
}

// Read into a record larger than any the phone sends; the caller's gets its 276 bytes, and
// stays as it was when the query fails.
std::int32_t RAPI_CALL getVersionEx(CeOsVersionInfo* info) {
  alignas(CeOsVersionInfo) std::array<std::byte, kVersionScratchBytes> scratch{};
  std::memcpy(scratch.data(), info, sizeof *info);
  const std::uint32_t done = onConnection(0u, [&] { return library.getVersionEx(scratch.data()); });
  if (done) std::memcpy(info, scratch.data(), sizeof *info);
  return toBool(done);
}

std::int32_t RAPI_CALL moveFile(const char16_t* existing, const char16_t* target) {
  return toBool(onConnection(0u, [&] { return library.moveFile(existing, target); }));
}

std::int32_t RAPI_CALL deleteFile(const char16_t* path) {
  return toBool(onConnection(0u, [&] { return library.deleteFile(path); }));
}

HANDLE RAPI_CALL findFirstFile(const char16_t* pattern, CeFindData* found) {
  return widen(onConnection(kNoHandle, [&] { return library.findFirstFile(pattern, found); }));
}

std::int32_t RAPI_CALL findNextFile(HANDLE search, CeFindData* found) {
  return toBool(onConnection(0u, [&] { return library.findNextFile(narrow(search), found); }));
}

std::int32_t RAPI_CALL findClose(HANDLE search) {
  return toBool(onConnection(0u, [&] { return library.findClose(narrow(search)); }));
}

std::uint32_t RAPI_CALL getFileAttributes(const char16_t* path) {
  return onConnection(0xFFFFFFFFu, [&] { return library.getFileAttributes(path); });
}

std::int32_t RAPI_CALL setFileAttributes(const char16_t* path, std::uint32_t attributes) {
  return toBool(onConnection(0u, [&] { return library.setFileAttributes(path, attributes); }));
}

std::uint32_t RAPI_CALL setFilePointer(HANDLE file, std::int32_t distance,
                                       std::int32_t* distanceHigh, std::uint32_t moveMethod) {
  return onConnection(0xFFFFFFFFu, [&] {
    return library.setFilePointer(narrow(file), distance, distanceHigh, moveMethod);
  });
}

template <typename Function>
void lookUp(platform::LibraryHandle handle, Function& slot, const char* name) {
  slot = reinterpret_cast<Function>(platform::findEntryPoint(handle, name));
}

template <typename Function>
platform::EntryPoint entry(Function function, bool available) {
  return available ? reinterpret_cast<platform::EntryPoint>(function) : nullptr;
}

}  // namespace

void bind(platform::LibraryHandle handle) {
  lookUp(handle, library.connectionFromName, "rapi_connection_from_name");
  lookUp(handle, library.connectionSelect, "rapi_connection_select");
  lookUp(handle, library.connectionDestroy, "rapi_connection_destroy");
  lookUp(handle, library.rapiInit, "CeRapiInit");
  lookUp(handle, library.rapiUninit, "CeRapiUninit");
  lookUp(handle, library.rapiGetError, "CeRapiGetError");
  lookUp(handle, library.getLastError, "CeGetLastError");
  lookUp(handle, library.createFile, "CeCreateFile");
  lookUp(handle, library.readFile, "CeReadFile");
  lookUp(handle, library.writeFile, "CeWriteFile");
  lookUp(handle, library.closeHandle, "CeCloseHandle");
  lookUp(handle, library.getFileSize, "CeGetFileSize");
  lookUp(handle, library.getVersionEx, "CeGetVersionEx");
  lookUp(handle, library.moveFile, "CeMoveFile");
  lookUp(handle, library.deleteFile, "CeDeleteFile");
  lookUp(handle, library.findFirstFile, "CeFindFirstFile");
  lookUp(handle, library.findNextFile, "CeFindNextFile");
  lookUp(handle, library.findClose, "CeFindClose");
  lookUp(handle, library.getFileAttributes, "CeGetFileAttributes");
  lookUp(handle, library.setFileAttributes, "CeSetFileAttributes");
  lookUp(handle, library.setFilePointer, "CeSetFilePointer");
}

platform::EntryPoint entryFor(std::string_view name) {
  if (!library.connects()) return nullptr;
  const std::array<std::pair<std::string_view, platform::EntryPoint>, 17> adapters{{
      {"CeRapiInitEx", entry(&initEx, true)},
      {"CeRapiUninit", entry(&uninit, true)},
      {"CeCreateFile", entry(&createFile, library.createFile)},
      {"CeReadFile", entry(&readFile, library.readFile)},
      {"CeWriteFile", entry(&writeFile, library.writeFile)},
      {"CeCloseHandle", entry(&closeHandle, library.closeHandle)},
      {"CeGetLastError", entry(&getLastError, library.getLastError)},
      {"CeGetFileSize", entry(&getFileSize, library.getFileSize)},
      {"CeGetVersionEx", entry(&getVersionEx, library.getVersionEx)},
      {"CeMoveFile", entry(&moveFile, library.moveFile)},
      {"CeDeleteFile", entry(&deleteFile, library.deleteFile)},
      {"CeFindFirstFile", entry(&findFirstFile, library.findFirstFile)},
      {"CeFindNextFile", entry(&findNextFile, library.findNextFile)},
      {"CeFindClose", entry(&findClose, library.findClose)},
      {"CeGetFileAttributes", entry(&getFileAttributes, library.getFileAttributes)},
      {"CeSetFileAttributes", entry(&setFileAttributes, library.setFileAttributes)},
      {"CeSetFilePointer", entry(&setFilePointer, library.setFilePointer)},
  }};
  for (const auto& [adapted, entry] : adapters)
    if (adapted == name) return entry;
  return nullptr;
}

}  // namespace synce
