// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for SynCE's libsynce.so.0 on Linux: the remote API as that library has it, in
// front of the same simulated phone as the RAPI.DLL simulator, whose library it loads
// privately and drives. So the phone's folder, the log and every FAKE_RAPI_ setting of that
// simulator work here too, and the log names a connection CeRapiInitEx as there. What this
// library does differently, as SynCE's does:
//
//   - A connection belongs to the thread that selected it: calls from any other thread fail
//     with 2250 (not connected) and never reach the phone.
//   - CeRapiInit blocks until the phone answers: at once, after FAKE_RAPI_CONNECT_DELAY_MS,
//     or, with FAKE_RAPI_CONNECT=silent, not at all, failing after 30 s (FAKE_SYNCE_HANG_MS
//     for tests that cannot wait so long). With FAKE_RAPI_CONNECT=locked it answers that the
//     phone is locked.
//   - Handles are 32-bit numbers, 0xFFFFFFFF for none.
//   - Once the link dropped (FAKE_RAPI_DROP_AFTER), CeGetLastError keeps answering the number
//     it answered before; only CeRapiGetError tells that the transport failed.
//   - CeGetVersionEx copies a record longer than the 276 bytes of the desktop's.
//   - Loading it sets the broken-pipe signal to ignored for the whole process.

#include <dlfcn.h>
#include <poll.h>
#include <pthread.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FakePlatform.h"
#include "device/rapi/RapiTypes.h"

namespace {

using Handle = std::uint32_t;
constexpr Handle kNoHandle = 0xFFFFFFFF;
constexpr std::int32_t kFailed = static_cast<std::int32_t>(0x80004005);
constexpr std::int32_t kPhoneLocked = static_cast<std::int32_t>(0x80070056);
constexpr std::uint32_t kErrorNotConnected = 2250;
constexpr int kUnansweredMs = 30000;
constexpr std::size_t kVersionOverrun = 64;  // bytes of the phone's record beyond ours

// The simulated phone: the entry points of the RAPI.DLL simulator.
struct Phone {
  std::int32_t (*initEx)(RapiInit*);
  std::int32_t (*uninit)();
  std::uint32_t (*getLastError)();
  HANDLE(*createFile)
  (const char16_t*, std::uint32_t, std::uint32_t, void*, std::uint32_t, std::uint32_t, HANDLE);
  std::int32_t (*readFile)(HANDLE, void*, std::uint32_t, std::uint32_t*, void*);
  std::int32_t (*writeFile)(HANDLE, const void*, std::uint32_t, std::uint32_t*, void*);
  std::int32_t (*closeHandle)(HANDLE);
  std::uint32_t (*getFileSize)(HANDLE, std::uint32_t*);
  std::int32_t (*getVersionEx)(CeOsVersionInfo*);
  std::int32_t (*moveFile)(const char16_t*, const char16_t*);
  std::int32_t (*deleteFile)(const char16_t*);
  HANDLE (*findFirstFile)(const char16_t*, CeFindData*);
  std::int32_t (*findNextFile)(HANDLE, CeFindData*);
  std::int32_t (*findClose)(HANDLE);
  std::uint32_t (*getFileAttributes)(const char16_t*);
  std::uint32_t (*setFileAttributes)(const char16_t*, std::uint32_t);
  std::uint32_t (*setFilePointer)(HANDLE, std::int32_t, std::int32_t*, std::uint32_t);
};

template <typename Function>
void lookUp(void* library, Function& slot, const char* name) {
  slot = reinterpret_cast<Function>(::dlsym(library, name));
  if (!slot) std::abort();  // a simulator built without this entry point: a build fault
}

Phone loadPhone() {
  void* library = ::dlopen(FAKE_SYNCE_PHONE, RTLD_NOW | RTLD_LOCAL);
  if (!library) std::abort();
  Phone phone{};
  lookUp(library, phone.initEx, "CeRapiInitEx");
  lookUp(library, phone.uninit, "CeRapiUninit");
  lookUp(library, phone.getLastError, "CeGetLastError");
  lookUp(library, phone.createFile, "CeCreateFile");
  lookUp(library, phone.readFile, "CeReadFile");
  lookUp(library, phone.writeFile, "CeWriteFile");
  lookUp(library, phone.closeHandle, "CeCloseHandle");
  lookUp(library, phone.getFileSize, "CeGetFileSize");
  lookUp(library, phone.getVersionEx, "CeGetVersionEx");
  lookUp(library, phone.moveFile, "CeMoveFile");
  lookUp(library, phone.deleteFile, "CeDeleteFile");
  lookUp(library, phone.findFirstFile, "CeFindFirstFile");
  lookUp(library, phone.findNextFile, "CeFindNextFile");
  lookUp(library, phone.findClose, "CeFindClose");
  lookUp(library, phone.getFileAttributes, "CeGetFileAttributes");
  lookUp(library, phone.setFileAttributes, "CeSetFileAttributes");
  lookUp(library, phone.setFilePointer, "CeSetFilePointer");
  return phone;
}

const Phone& phone() {
  static const Phone kLoaded = loadPhone();
  return kLoaded;
}

[[maybe_unused]] const bool kBrokenPipeIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;

std::string setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::uint32_t dropAfter() {
  const std::string value = setting("FAKE_RAPI_DROP_AFTER");
  return value.empty() ? 0xFFFFFFFF : static_cast<std::uint32_t>(std::stoul(value));
}

HANDLE widen(Handle handle) {
  return handle == kNoHandle ? platform::kInvalidHandleValue
                             : reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(handle));
}

Handle narrow(HANDLE handle) {
  return static_cast<Handle>(reinterpret_cast<std::uintptr_t>(handle));
}

}  // namespace

// One connection to the phone, used by the thread that selected it.
struct RapiConnection {
  RapiInit request{};
  bool initialised = false;
  std::uint32_t calls = 0;       // on this link, counted as the phone's simulator counts them
  bool linkDown = false;         // the last call came after the link dropped
  std::uint32_t lastAnswer = 0;  // what CeGetLastError last answered while the link was up
};

namespace {

// The calling thread's selected connection. A key of the thread rather than thread_local, whose
// storage in a loaded library the leak checker cannot always read while a thread still waits.
pthread_key_t selectionKey() {
  static const pthread_key_t kEy = [] {
    pthread_key_t made{};
    if (::pthread_key_create(&made, nullptr) != 0) std::abort();
    return made;
  }();
  return kEy;
}

RapiConnection* selectedConnection() {
  return static_cast<RapiConnection*>(::pthread_getspecific(selectionKey()));
}

void select(RapiConnection* connection) { ::pthread_setspecific(selectionKey(), connection); }

// Waits for the phone's answer to the connection request; false after kUnansweredMs or the
// time FAKE_SYNCE_HANG_MS sets.
bool answered(const RapiInit& request) {
  pollfd watched{static_cast<int>(reinterpret_cast<std::intptr_t>(request.event)), POLLIN, 0};
  for (;;) {
    const std::string hang = setting("FAKE_SYNCE_HANG_MS");
    const int ready = ::poll(&watched, 1, hang.empty() ? kUnansweredMs : std::stoi(hang));
    if (ready >= 0) return ready > 0;
  }
}

// The calling thread's connection, once more counted as a call on its link; null when the
// thread selected none that is made.
RapiConnection* enter() {
  RapiConnection* selected = selectedConnection();
  if (!selected || !selected->initialised) return nullptr;
  selected->linkDown = ++selected->calls > dropAfter();
  return selected;
}

}  // namespace

FAKE_RAPI_EXPORT RapiConnection* rapi_connection_from_name(const char* /*deviceName*/) {
  return new RapiConnection;
}

FAKE_RAPI_EXPORT void rapi_connection_select(RapiConnection* connection) { select(connection); }

FAKE_RAPI_EXPORT void rapi_connection_destroy(RapiConnection* connection) {
  if (selectedConnection() == connection) select(nullptr);
  delete connection;
}

FAKE_RAPI_EXPORT std::int32_t CeRapiInit() {
  RapiConnection* selected = selectedConnection();
  if (!selected) return kFailed;
  RapiConnection& connection = *selected;
  connection.request = RapiInit{};
  connection.calls = 1;  // the request is the first call of the link
  if (phone().initEx(&connection.request) != 0 || !connection.request.event) return kFailed;
  if (!answered(connection.request)) return kFailed;
  if (connection.request.result < 0) return connection.request.result;
  if (setting("FAKE_RAPI_CONNECT") == "locked") return kPhoneLocked;
  connection.initialised = true;
  return 0;
}

// Ends the phone's side of the connection, answered or not, so no late answer reaches it.
FAKE_RAPI_EXPORT std::int32_t CeRapiUninit() {
  RapiConnection* selected = selectedConnection();
  if (!selected) return kFailed;
  selected->initialised = false;
  return phone().uninit();
}

FAKE_RAPI_EXPORT std::int32_t CeRapiGetError() {
  const RapiConnection* selected = selectedConnection();
  return selected && selected->linkDown ? kFailed : 0;
}

FAKE_RAPI_EXPORT std::uint32_t CeGetLastError() {
  RapiConnection* connection = enter();
  if (!connection) return kErrorNotConnected;
  const std::uint32_t answer = phone().getLastError();
  if (!connection->linkDown) connection->lastAnswer = answer;
  return connection->lastAnswer;
}

FAKE_RAPI_EXPORT Handle CeCreateFile(const char16_t* path, std::uint32_t access,
                                     std::uint32_t shareMode, void* security,
                                     std::uint32_t disposition, std::uint32_t attributes,
                                     Handle templateFile) {
  if (!enter()) return kNoHandle;
  return narrow(phone().createFile(path, access, shareMode, security, disposition, attributes,
                                   templateFile ? widen(templateFile) : nullptr));
}

FAKE_RAPI_EXPORT std::uint32_t CeReadFile(Handle file, void* buffer, std::uint32_t count,
                                          std::uint32_t* read, void* overlapped) {
  return enter() && phone().readFile(widen(file), buffer, count, read, overlapped);
}

FAKE_RAPI_EXPORT std::uint32_t CeWriteFile(Handle file, const void* buffer, std::uint32_t count,
                                           std::uint32_t* written, void* overlapped) {
  return enter() && phone().writeFile(widen(file), buffer, count, written, overlapped);
}

FAKE_RAPI_EXPORT std::uint32_t CeCloseHandle(Handle file) {
  return enter() && phone().closeHandle(widen(file));
}

FAKE_RAPI_EXPORT std::uint32_t CeGetFileSize(Handle file, std::uint32_t* sizeHigh) {
  return enter() ? phone().getFileSize(widen(file), sizeHigh) : 0xFFFFFFFF;
}

// The phone's record runs on past the desktop's, and all of it is copied.
FAKE_RAPI_EXPORT std::uint32_t CeGetVersionEx(CeOsVersionInfo* info) {
  if (!enter() || !phone().getVersionEx(info)) return 0;
  std::memset(reinterpret_cast<std::byte*>(info) + sizeof *info, 0x5A, kVersionOverrun);
  return 1;
}

FAKE_RAPI_EXPORT std::uint32_t CeMoveFile(const char16_t* existing, const char16_t* target) {
  return enter() && phone().moveFile(existing, target);
}

FAKE_RAPI_EXPORT std::uint32_t CeDeleteFile(const char16_t* path) {
  return enter() && phone().deleteFile(path);
}

FAKE_RAPI_EXPORT Handle CeFindFirstFile(const char16_t* pattern, CeFindData* found) {
  return enter() ? narrow(phone().findFirstFile(pattern, found)) : kNoHandle;
}

FAKE_RAPI_EXPORT std::uint32_t CeFindNextFile(Handle search, CeFindData* found) {
  return enter() && phone().findNextFile(widen(search), found);
}

FAKE_RAPI_EXPORT std::uint32_t CeFindClose(Handle search) {
  return enter() && phone().findClose(widen(search));
}

FAKE_RAPI_EXPORT std::uint32_t CeGetFileAttributes(const char16_t* path) {
  return enter() ? phone().getFileAttributes(path) : 0xFFFFFFFF;
}

FAKE_RAPI_EXPORT std::uint32_t CeSetFilePointer(Handle file, std::int32_t distance,
                                                std::int32_t* distanceHigh,
                                                std::uint32_t moveMethod) {
  return enter() ? phone().setFilePointer(widen(file), distance, distanceHigh, moveMethod)
                 : 0xFFFFFFFF;
}

FAKE_RAPI_EXPORT std::uint32_t CeSetFileAttributes(const char16_t* path, std::uint32_t attributes) {
  return enter() && phone().setFileAttributes(path, attributes);
}
