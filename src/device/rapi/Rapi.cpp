// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/rapi/Rapi.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string_view>

#include "platform/system/DynamicLibrary.h"

#ifdef __linux__
#include "device/rapi/SynceAdapter.h"
#endif

namespace {

// Every entry point the table holds, in the order in which it is filled.
constexpr std::array<std::string_view, 63> kEntryNames{"CeRapiInit",
                                                       "CeRapiInitEx",
                                                       "CeRapiUninit",
                                                       "CeFindAllFiles",
                                                       "RapiFreeBuffer",
                                                       "CeCreateDatabase",
                                                       "CeDeleteDatabase",
                                                       "CeDeleteRecord",
                                                       "CeFindFirstDatabase",
                                                       "CeFindNextDatabase",
                                                       "CeOidGetInfo",
                                                       "CeOpenDatabase",
                                                       "CeReadRecordProps",
                                                       "CeSeekDatabase",
                                                       "CeSetDatabaseInfo",
                                                       "CeWriteRecordProps",
                                                       "CeFindFirstFile",
                                                       "CeFindNextFile",
                                                       "CeFindClose",
                                                       "CeGetFileAttributes",
                                                       "CeSetFileAttributes",
                                                       "CeCreateFile",
                                                       "CeReadFile",
                                                       "CeWriteFile",
                                                       "CeCloseHandle",
                                                       "CeFindAllDatabases",
                                                       "CeGetLastError",
                                                       "GetRapiError",
                                                       "CeSetFilePointer",
                                                       "CeSetEndOfFile",
                                                       "CeCreateDirectory",
                                                       "CeRemoveDirectory",
                                                       "CeCreateProcess",
                                                       "CeMoveFile",
                                                       "CeCopyFile",
                                                       "CeDeleteFile",
                                                       "CeGetFileSize",
                                                       "CeRegOpenKeyEx",
                                                       "CeRegEnumKeyEx",
                                                       "CeRegCreateKeyEx",
                                                       "CeRegCloseKey",
                                                       "CeRegDeleteKey",
                                                       "CeRegEnumValue",
                                                       "CeRegDeleteValue",
                                                       "CeRegQueryInfoKey",
                                                       "CeRegQueryValueEx",
                                                       "CeRegSetValueEx",
                                                       "CeGetStoreInformation",
                                                       "CeGetSystemMetrics",
                                                       "CeGetDesktopDeviceCaps",
                                                       "CeGetSystemInfo",
                                                       "CeSHCreateShortcut",
                                                       "CeSHGetShortcutTarget",
                                                       "CeCheckPassword",
                                                       "CeGetFileTime",
                                                       "CeSetFileTime",
                                                       "CeGetVersionEx",
                                                       "CeGetWindow",
                                                       "CeGetWindowLong",
                                                       "CeGetWindowText",
                                                       "CeGetClassName",
                                                       "CeGlobalMemoryStatus",
                                                       "CeGetSystemPowerStatusEx"};

// Finds a name's place in the table while compiling, so a wrapper costs no search at run time:
// "CeRapiInitEx" gives 1.
consteval std::size_t slotOf(std::string_view name) {
  for (std::size_t i = 0; i < kEntryNames.size(); ++i)
    if (kEntryNames[i] == name) return i;
  // A consteval call that reaches a throw is no constant expression, so a misspelled name stops
  // the build instead of picking a wrong slot.
  throw "not an entry point of the device library";
}

// The handle is published, with release, only after the table is filled, so a caller that
// sees it also sees every slot. The mutex makes concurrent first calls load only once.
std::atomic<platform::LibraryHandle> library{nullptr};
// Runs parallel to kEntryNames: entries[i] belongs to kEntryNames[i]. It is written only under the
// loading mutex, before the handle is stored, and is read without a lock afterwards. A null slot
// means that the entry is not offered.
std::array<platform::EntryPoint, kEntryNames.size()> entries{};
std::mutex loading;

// Null and small values up to 32 all count as a failed load, so loadAndFill answers either a
// handle above 32 or null, and its caller need only test for null.
bool isLoadedHandle(platform::LibraryHandle handle) {
  return reinterpret_cast<std::uintptr_t>(handle) > 32;
}

void fillEntries(platform::LibraryHandle handle) {
  // Only the pointer is passed on, without the length. That works because the names are string
  // literals, which end in a zero; a view cut out of a longer text would not do.
  for (std::size_t i = 0; i < kEntryNames.size(); ++i)
    entries[i] = platform::findEntryPoint(handle, kEntryNames[i].data());
}

// RAPI.DLL first, a user's own or the tests' simulator; on Linux then SynCE's library, whose
// differences its adapter hides behind the same table. Null when neither loads.
platform::LibraryHandle loadAndFill() {
  platform::LibraryHandle handle = platform::loadDynamicLibrary("RAPI.DLL");
  if (isLoadedHandle(handle)) {
    fillEntries(handle);
    return handle;
  }
#ifdef __linux__
  // Reached only when RAPI.DLL did not load. Either branch fills the whole table, so it never
  // mixes entries of two libraries.
  handle = platform::loadDynamicLibrary(synce::kLibraryName);
  if (isLoadedHandle(handle)) {
    // Runs under the loading mutex, and the handle returned below is then stored, which ends all
    // further loading.
    synce::bind(handle);
    for (std::size_t i = 0; i < kEntryNames.size(); ++i)
      entries[i] = synce::entryFor(kEntryNames[i]);
    return handle;
  }
#endif
  return nullptr;
}

// Calls the entry in Slot, or answers `fallback` when no library loads or the slot is null. The
// function type is built from the deduced types alone: the fallback's type becomes the return
// type, and the arguments' types become the parameter list. The compiler cannot check either
// against the library, which is why the wrappers spell out fallbacks such as std::int32_t{0}.
template <std::size_t Slot, typename Result, typename... Args>
Result callEntry(Result fallback, Args... args) {
  // The load test has to come first: its acquire load is what makes reading the slot without a
  // lock well defined. While no library is loaded, each call tries to load one again.
  if (!ensureRapiLoaded() || !entries[Slot]) return fallback;
  using Function = Result(RAPI_CALL*)(Args...);
  // RAPI_CALL has to match the library: under __stdcall on 32-bit Windows the called function
  // clears the stack, so a wrong parameter list would upset it.
  return reinterpret_cast<Function>(entries[Slot])(args...);
}

// A reinterpret_cast cannot stand in a constant expression, hence const and not constexpr.
HANDLE const kCreateFileFallback = reinterpret_cast<HANDLE>(std::uintptr_t{0xFFFF});

}  // namespace

bool ensureRapiLoaded() {
  // The usual path once loaded: one atomic load and no lock.
  if (library.load(std::memory_order_acquire)) return true;
  // The mutex is not recursive, so nothing that loadAndFill calls may come back here through one
  // of the wrappers.
  std::lock_guard lock(loading);
  // Another thread may have finished loading while this one waited for the lock. Relaxed is
  // enough, as the mutex already orders that thread's writes before this load.
  if (library.load(std::memory_order_relaxed)) return true;
  platform::LibraryHandle handle = loadAndFill();
  if (!handle) return false;  // stays unloaded; the next call tries again
  library.store(handle, std::memory_order_release);
  return true;
}

// The run-time counterpart of slotOf: an unknown name gives false instead of a build error. False
// also covers a library that does not load and a null slot, so it tells beforehand whether a
// wrapper would only give its fallback.
bool rapiOffers(std::string_view name) {
  if (!ensureRapiLoaded()) return false;
  for (std::size_t i = 0; i < kEntryNames.size(); ++i)
    if (kEntryNames[i] == name) return entries[i] != nullptr;
  return false;
}

// The library answers through the request later, when it signals the event, so the record has to
// stay alive until the wait for it is over.
std::int32_t CeRapiInitEx(RapiInit* request) {
  return callEntry<slotOf("CeRapiInitEx")>(std::int32_t{0xFFFF}, request);
}

// Ends the connection only: the library handle and the table stay, so a later CeRapiInitEx needs
// no new load.
std::int32_t CeRapiUninit() { return callEntry<slotOf("CeRapiUninit")>(std::int32_t{0xFFFF}); }

// Paths are char16_t because the device takes 16-bit characters, while wchar_t has 32 bits on
// Linux.
HANDLE CeCreateFile(const char16_t* path, std::uint32_t access, std::uint32_t shareMode,
                    void* security, std::uint32_t disposition, std::uint32_t attributes,
                    HANDLE templateFile) {
  return callEntry<slotOf("CeCreateFile")>(kCreateFileFallback, path, access, shareMode, security,
                                           disposition, attributes, templateFile);
}

// With the fallback, 0 for failure, `read` is left untouched, so the caller should set it
// beforehand, as CopyPhoneFileTo does.
std::int32_t CeReadFile(HANDLE file, void* buffer, std::uint32_t count, std::uint32_t* read,
                        void* overlapped) {
  return callEntry<slotOf("CeReadFile")>(std::int32_t{0}, file, buffer, count, read, overlapped);
}

// As with CeReadFile, `written` is not set when the fallback is returned.
std::int32_t CeWriteFile(HANDLE file, const void* buffer, std::uint32_t count,
                         std::uint32_t* written, void* overlapped) {
  return callEntry<slotOf("CeWriteFile")>(std::int32_t{0}, file, buffer, count, written,
                                          overlapped);
}

std::int32_t CeCloseHandle(HANDLE file) {
  return callEntry<slotOf("CeCloseHandle")>(std::int32_t{0}, file);
}

// Without the library this gives 65535, which ErrorNumber shows as "Error #65535".
std::uint32_t CeGetLastError() {
  return callEntry<slotOf("CeGetLastError")>(std::uint32_t{0xFFFF});
}

std::uint32_t CeGetFileSize(HANDLE file, std::uint32_t* sizeHigh) {
  return callEntry<slotOf("CeGetFileSize")>(std::uint32_t{0xFFFF}, file, sizeHigh);
}

// 0xFFFFFFFF is also how the Win32 call reports failure, so a missing entry looks like a failed
// seek. The distance is signed: a negative one moves back.
std::uint32_t CeSetFilePointer(HANDLE file, std::int32_t distance, std::int32_t* distanceHigh,
                               std::uint32_t moveMethod) {
  return callEntry<slotOf("CeSetFilePointer")>(std::uint32_t{0xFFFFFFFF}, file, distance,
                                               distanceHigh, moveMethod);
}

std::int32_t CeGetVersionEx(CeOsVersionInfo* info) {
  return callEntry<slotOf("CeGetVersionEx")>(std::int32_t{0}, info);
}

std::int32_t CeMoveFile(const char16_t* existing, const char16_t* target) {
  return callEntry<slotOf("CeMoveFile")>(std::int32_t{0}, existing, target);
}

std::int32_t CeDeleteFile(const char16_t* path) {
  return callEntry<slotOf("CeDeleteFile")>(std::int32_t{0}, path);
}

// Falls back to the invalid handle, the Win32 sign of a failed search. A valid one is ended with
// CeFindClose, not CeCloseHandle.
HANDLE CeFindFirstFile(const char16_t* pattern, CeFindData* found) {
  return callEntry<slotOf("CeFindFirstFile")>(platform::kInvalidHandleValue, pattern, found);
}

// 0 means no further file as well as failure, so a loop over the results also ends when the entry
// is missing.
std::int32_t CeFindNextFile(HANDLE search, CeFindData* found) {
  return callEntry<slotOf("CeFindNextFile")>(std::int32_t{0}, search, found);
}

std::int32_t CeFindClose(HANDLE search) {
  return callEntry<slotOf("CeFindClose")>(std::int32_t{0}, search);
}

// The fallback is the Win32 failure value and has every bit set, so compare with it before testing
// single attributes; otherwise each of them seems to be present.
std::uint32_t CeGetFileAttributes(const char16_t* path) {
  return callEntry<slotOf("CeGetFileAttributes")>(std::uint32_t{0xFFFFFFFF}, path);
}

std::int32_t CeSetFileAttributes(const char16_t* path, std::uint32_t attributes) {
  return callEntry<slotOf("CeSetFileAttributes")>(std::int32_t{0}, path, attributes);
}
