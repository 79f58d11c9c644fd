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
  Handle (*findFirstFile)(const char16_t*, TCeFindData*) = nullptr;
  std::uint32_t (*findNextFile)(Handle, TCeFindData*) = nullptr;
  std::uint32_t (*findClose)(Handle) = nullptr;
  std::uint32_t (*getFileAttributes)(const char16_t*) = nullptr;
  std::uint32_t (*setFileAttributes)(const char16_t*, std::uint32_t) = nullptr;
  std::uint32_t (*setFilePointer)(Handle, std::int32_t, std::int32_t*, std::uint32_t) = nullptr;

  bool Connects() const {
    return connectionFromName && connectionSelect && connectionDestroy && rapiInit && rapiUninit;
  }
};

// Filled once before the binding publishes its table, only read afterwards.
Library library;

HANDLE Widen(Handle handle) {
  return handle == kNoHandle ? platform::INVALID_HANDLE_VALUE
                             : reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle));
}

Handle Narrow(HANDLE handle) {
  return static_cast<Handle>(reinterpret_cast<std::uintptr_t>(handle));
}

// One connection and the thread that makes it and carries out its calls. The thread holds
// the object, so a late answer from the library finds it even when everyone else let go.
class Connection {
 public:
  // Starts the attempt; null when no event or thread could be had.
  static std::shared_ptr<Connection> Start(TRapiInit* request);

  // Carries out `call` on the connection's thread and waits for it; false, without calling,
  // when the connection was not made or is ending.
  bool Run(const std::function<void()>& call);

  // Before the answer, abandons the attempt at once: the answer will touch nothing of the
  // caller's. After it, ends the connection on its thread once the calls before are done.
  std::int32_t End();

  // True when the transport failed in the last call; touched on the connection's thread only.
  bool linkLost = false;

 private:
  struct Task {
    const std::function<void()>& call;
    bool done = false;
  };
  enum class State { Connecting, Answered, Abandoned, Ended };

  void Serve(TRapiInit* request);
  void Answer(TRapiInit* request, std::int32_t result);
  void ServeCalls();

  std::mutex lock_;
  std::condition_variable changed_;
  State state_ = State::Connecting;
  bool connected_ = false;
  bool ending_ = false;
  std::int32_t endResult_ = 0;
  std::deque<Task*> tasks_;
  platform::SignalEvent event_;
};

std::shared_ptr<Connection> Connection::Start(TRapiInit* request) {
  auto connection = std::make_shared<Connection>();
  if (!connection->event_.Open()) return nullptr;
  request->event = connection->event_.Handle();
  try {
    std::thread([connection, request] { connection->Serve(request); }).detach();
  } catch (const std::system_error&) {
    request->event = nullptr;
    return nullptr;
  }
  return connection;
}

void Connection::Serve(TRapiInit* request) {
  RapiConnection* made = library.connectionFromName(nullptr);
  std::int32_t result = kFailed;
  if (made) {
    library.connectionSelect(made);
    result = library.rapiInit();  // can block for half a minute
  }
  Answer(request, result);
  ServeCalls();
  std::int32_t ended = 0;
  if (made) {
    ended = library.rapiUninit();
    library.connectionDestroy(made);
  }
  std::lock_guard hold(lock_);
  endResult_ = ended;
  state_ = State::Ended;
  event_.Close();
  changed_.notify_all();
}

void Connection::Answer(TRapiInit* request, std::int32_t result) {
  std::lock_guard hold(lock_);
  if (state_ != State::Connecting) return;  // abandoned: the request may be gone
  request->result = result;
  connected_ = result >= 0;
  state_ = State::Answered;
  event_.Signal();
}

void Connection::ServeCalls() {
  std::unique_lock hold(lock_);
  for (;;) {
    changed_.wait(hold, [this] { return !tasks_.empty() || ending_ || state_ != State::Answered; });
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

bool Connection::Run(const std::function<void()>& call) {
  Task task{call};
  std::unique_lock hold(lock_);
  if (state_ != State::Answered || !connected_ || ending_) return false;
  tasks_.push_back(&task);
  changed_.notify_all();
  changed_.wait(hold, [&task] { return task.done; });
  return true;
}

std::int32_t Connection::End() {
  std::unique_lock hold(lock_);
  if (state_ == State::Connecting) {
    state_ = State::Abandoned;
    event_.Close();  // nobody waits on it any more
    return 0;
  }
  ending_ = true;
  changed_.notify_all();
  changed_.wait(hold, [this] { return state_ == State::Ended; });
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

std::shared_ptr<Connection> Current() {
  std::lock_guard hold(connections().lock);
  return connections().current;
}

// Runs `call` on the current connection's thread and notes whether its transport failed;
// `failed` when there is no connection to run it on.
template <typename Result, typename Call>
Result OnConnection(Result failed, Call call) {
  const std::shared_ptr<Connection> connection = Current();
  Result result = failed;
  if (!connection) return failed;
  connection->Run([&] {
    result = call();
    connection->linkLost = library.rapiGetError && library.rapiGetError() < 0;
  });
  return result;
}

std::int32_t Bool(std::uint32_t value) { return value != 0; }

// ---- the adapter functions, in the binding's signatures ------------------------------------

std::int32_t RAPI_CALL InitEx(TRapiInit* request) {
  const std::shared_ptr<Connection> connection = Connection::Start(request);
  if (!connection) return kFailed;
  std::lock_guard hold(connections().lock);
  connections().byStarter.emplace(std::this_thread::get_id(), connection);
  connections().current = connection;
  return 0;
}

// Ends the connections that the calling thread started.
std::int32_t RAPI_CALL Uninit() {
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
  for (const auto& connection : ending) result = connection->End();
  return result;
}

HANDLE RAPI_CALL CreateFile(const char16_t* path, std::uint32_t access, std::uint32_t shareMode,
                            void* security, std::uint32_t disposition, std::uint32_t attributes,
                            HANDLE templateFile) {
  return Widen(OnConnection(kNoHandle, [&] {
    return library.createFile(path, access, shareMode, security, disposition, attributes,
                              Narrow(templateFile));
  }));
}

std::int32_t RAPI_CALL ReadFile(HANDLE file, void* buffer, std::uint32_t count, std::uint32_t* read,
                                void* overlapped) {
  return Bool(OnConnection(
      0u, [&] { return library.readFile(Narrow(file), buffer, count, read, overlapped); }));
}

std::int32_t RAPI_CALL WriteFile(HANDLE file, const void* buffer, std::uint32_t count,
                                 std::uint32_t* written, void* overlapped) {
  return Bool(OnConnection(
      0u, [&] { return library.writeFile(Narrow(file), buffer, count, written, overlapped); }));
}

std::int32_t RAPI_CALL CloseHandle(HANDLE file) {
  return Bool(OnConnection(0u, [&] { return library.closeHandle(Narrow(file)); }));
}

// After a lost link the library still answers the number of an earlier call; the transfer
// says "device not connected" there, as RAPI.DLL does.
std::uint32_t RAPI_CALL GetLastError() {
  const std::shared_ptr<Connection> connection = Current();
  std::uint32_t error = kErrorDeviceNotConnected;
  if (connection) {
    connection->Run([&] {
      if (connection->linkLost) return;
      const std::uint32_t answer = library.getLastError();
      // The transport's own result decides: a number read over a link that failed is stale.
      connection->linkLost = library.rapiGetError && library.rapiGetError() < 0;
      if (!connection->linkLost) error = answer;
    });
  }
  return error;
}

std::uint32_t RAPI_CALL GetFileSize(HANDLE file, std::uint32_t* sizeHigh) {
  return OnConnection(0xFFFFFFFFu, [&] { return library.getFileSize(Narrow(file), sizeHigh); });
}

// Read into a record larger than any the phone sends; the caller's gets its 276 bytes, and
// stays as it was when the query fails.
std::int32_t RAPI_CALL GetVersionEx(TCeOsVersionInfo* info) {
  alignas(TCeOsVersionInfo) std::array<std::byte, kVersionScratchBytes> scratch{};
  std::memcpy(scratch.data(), info, sizeof *info);
  const std::uint32_t done = OnConnection(0u, [&] { return library.getVersionEx(scratch.data()); });
  if (done) std::memcpy(info, scratch.data(), sizeof *info);
  return Bool(done);
}

std::int32_t RAPI_CALL MoveFile(const char16_t* existing, const char16_t* target) {
  return Bool(OnConnection(0u, [&] { return library.moveFile(existing, target); }));
}

std::int32_t RAPI_CALL DeleteFile(const char16_t* path) {
  return Bool(OnConnection(0u, [&] { return library.deleteFile(path); }));
}

HANDLE RAPI_CALL FindFirstFile(const char16_t* pattern, TCeFindData* found) {
  return Widen(OnConnection(kNoHandle, [&] { return library.findFirstFile(pattern, found); }));
}

std::int32_t RAPI_CALL FindNextFile(HANDLE search, TCeFindData* found) {
  return Bool(OnConnection(0u, [&] { return library.findNextFile(Narrow(search), found); }));
}

std::int32_t RAPI_CALL FindClose(HANDLE search) {
  return Bool(OnConnection(0u, [&] { return library.findClose(Narrow(search)); }));
}

std::uint32_t RAPI_CALL GetFileAttributes(const char16_t* path) {
  return OnConnection(0xFFFFFFFFu, [&] { return library.getFileAttributes(path); });
}

std::int32_t RAPI_CALL SetFileAttributes(const char16_t* path, std::uint32_t attributes) {
  return Bool(OnConnection(0u, [&] { return library.setFileAttributes(path, attributes); }));
}

std::uint32_t RAPI_CALL SetFilePointer(HANDLE file, std::int32_t distance,
                                       std::int32_t* distanceHigh, std::uint32_t moveMethod) {
  return OnConnection(0xFFFFFFFFu, [&] {
    return library.setFilePointer(Narrow(file), distance, distanceHigh, moveMethod);
  });
}

template <typename Function>
void LookUp(platform::LibraryHandle handle, Function& slot, const char* name) {
  slot = reinterpret_cast<Function>(platform::FindEntryPoint(handle, name));
}

template <typename Function>
platform::EntryPoint Entry(Function function, bool available) {
  return available ? reinterpret_cast<platform::EntryPoint>(function) : nullptr;
}

}  // namespace

void Bind(platform::LibraryHandle handle) {
  LookUp(handle, library.connectionFromName, "rapi_connection_from_name");
  LookUp(handle, library.connectionSelect, "rapi_connection_select");
  LookUp(handle, library.connectionDestroy, "rapi_connection_destroy");
  LookUp(handle, library.rapiInit, "CeRapiInit");
  LookUp(handle, library.rapiUninit, "CeRapiUninit");
  LookUp(handle, library.rapiGetError, "CeRapiGetError");
  LookUp(handle, library.getLastError, "CeGetLastError");
  LookUp(handle, library.createFile, "CeCreateFile");
  LookUp(handle, library.readFile, "CeReadFile");
  LookUp(handle, library.writeFile, "CeWriteFile");
  LookUp(handle, library.closeHandle, "CeCloseHandle");
  LookUp(handle, library.getFileSize, "CeGetFileSize");
  LookUp(handle, library.getVersionEx, "CeGetVersionEx");
  LookUp(handle, library.moveFile, "CeMoveFile");
  LookUp(handle, library.deleteFile, "CeDeleteFile");
  LookUp(handle, library.findFirstFile, "CeFindFirstFile");
  LookUp(handle, library.findNextFile, "CeFindNextFile");
  LookUp(handle, library.findClose, "CeFindClose");
  LookUp(handle, library.getFileAttributes, "CeGetFileAttributes");
  LookUp(handle, library.setFileAttributes, "CeSetFileAttributes");
  LookUp(handle, library.setFilePointer, "CeSetFilePointer");
}

platform::EntryPoint EntryFor(std::string_view name) {
  if (!library.Connects()) return nullptr;
  const std::array<std::pair<std::string_view, platform::EntryPoint>, 17> adapters{{
      {"CeRapiInitEx", Entry(&InitEx, true)},
      {"CeRapiUninit", Entry(&Uninit, true)},
      {"CeCreateFile", Entry(&CreateFile, library.createFile)},
      {"CeReadFile", Entry(&ReadFile, library.readFile)},
      {"CeWriteFile", Entry(&WriteFile, library.writeFile)},
      {"CeCloseHandle", Entry(&CloseHandle, library.closeHandle)},
      {"CeGetLastError", Entry(&GetLastError, library.getLastError)},
      {"CeGetFileSize", Entry(&GetFileSize, library.getFileSize)},
      {"CeGetVersionEx", Entry(&GetVersionEx, library.getVersionEx)},
      {"CeMoveFile", Entry(&MoveFile, library.moveFile)},
      {"CeDeleteFile", Entry(&DeleteFile, library.deleteFile)},
      {"CeFindFirstFile", Entry(&FindFirstFile, library.findFirstFile)},
      {"CeFindNextFile", Entry(&FindNextFile, library.findNextFile)},
      {"CeFindClose", Entry(&FindClose, library.findClose)},
      {"CeGetFileAttributes", Entry(&GetFileAttributes, library.getFileAttributes)},
      {"CeSetFileAttributes", Entry(&SetFileAttributes, library.setFileAttributes)},
      {"CeSetFilePointer", Entry(&SetFilePointer, library.setFilePointer)},
  }};
  for (const auto& [adapted, entry] : adapters)
    if (adapted == name) return entry;
  return nullptr;
}

}  // namespace synce
