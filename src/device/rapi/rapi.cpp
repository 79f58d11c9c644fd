// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/rapi/rapi.h"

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

// Being consteval, this runs only while compiling: a name that is in the list becomes its index,
// so "CeRapiUninit" gives 2, and a misspelled one stops the build.
consteval std::size_t SlotOf(std::string_view name) {
  for (std::size_t i = 0; i < kEntryNames.size(); ++i)
    if (kEntryNames[i] == name) return i;
  // Reaching a throw during constant evaluation is a compile error; nothing is thrown at run time.
  throw "not an entry point of the device library";
}

// The handle is published, with release, only after the table is filled, so a caller that
// sees it also sees every slot. The mutex makes concurrent first calls load only once.
std::atomic<platform::LibraryHandle> library{nullptr};
// Slot i belongs to kEntryNames[i]. Slots are written only under the mutex, before the handle is
// published, and are read without a lock afterwards. A null slot means that the loaded library
// lacks that entry point.
std::array<platform::EntryPoint, kEntryNames.size()> entries{};
std::mutex loading;

// Follows the old Windows convention in which a load result of 32 or less is an error code, not a
// module; null fails the test as well.
bool IsLoadedHandle(platform::LibraryHandle handle) {
  return reinterpret_cast<std::uintptr_t>(handle) > 32;
}

void FillEntries(platform::LibraryHandle handle) {
  // Passing data() as a C string works because each view covers a whole string literal, with its
  // terminating null. A shortened view would look up the wrong name.
  for (std::size_t i = 0; i < kEntryNames.size(); ++i)
    entries[i] = platform::FindEntryPoint(handle, kEntryNames[i].data());
}

// RAPI.DLL first, a user's own or the tests' simulator; on Linux then SynCE's library, whose
// differences its adapter hides behind the same table. Null when neither loads.
platform::LibraryHandle LoadAndFill() {
  platform::LibraryHandle handle = platform::LoadDynamicLibrary("RAPI.DLL");
  if (IsLoadedHandle(handle)) {
    FillEntries(handle);
    return handle;
  }
#ifdef __linux__
  handle = platform::LoadDynamicLibrary(synce::kLibraryName);
  if (IsLoadedHandle(handle)) {
    // Must come before the loop, since the adapter's answers depend on what the library was found
    // to contain. It runs no second time: the handle returned below is published, and later calls
    // no longer get here.
    synce::Bind(handle);
    for (std::size_t i = 0; i < kEntryNames.size(); ++i)
      entries[i] = synce::EntryFor(kEntryNames[i]);
    return handle;
  }
#endif
  return nullptr;
}

// The function type is deduced from the fallback and the arguments, so their exact types are the
// binary signature. CeFindClose, for example, yields std::int32_t(RAPI_CALL*)(HANDLE). A literal
// of another width, as fallback or argument, would compile and call the library with the wrong
// signature.
template <std::size_t Slot, typename Result, typename... Args>
Result CallEntry(Result fallback, Args... args) {
  // The order matters: the load check fills the table on first use and makes the slots visible to
  // this thread, so only then may the slot be read.
  if (!EnsureRapiLoaded() || !entries[Slot]) return fallback;
  using Function = Result(RAPI_CALL*)(Args...);
  return reinterpret_cast<Function>(entries[Slot])(args...);
}

// Not constexpr, because reinterpret_cast is not allowed in a constant expression.
HANDLE const kCreateFileFallback = reinterpret_cast<HANDLE>(std::uintptr_t{0xFFFF});

}  // namespace

// Double-checked loading: once the handle is published, calls return after one atomic read and
// never touch the mutex.
bool EnsureRapiLoaded() {
  if (library.load(std::memory_order_acquire)) return true;
  std::lock_guard lock(loading);
  // Another thread may have finished loading while this one waited. Relaxed order is enough here,
  // as the mutex already orders this read after that thread's writes.
  if (library.load(std::memory_order_relaxed)) return true;
  platform::LibraryHandle handle = LoadAndFill();
  if (!handle) return false;  // stays unloaded; the next call tries again
  library.store(handle, std::memory_order_release);
  return true;
}

// Lets a caller tell a missing entry point from a call that failed, which the fallback values
// alone may not show. It loads the library if needed, and a name outside the list gives false here
// instead of a build error.
bool RapiOffers(std::string_view name) {
  if (!EnsureRapiLoaded()) return false;
  for (std::size_t i = 0; i < kEntryNames.size(); ++i)
    if (kEntryNames[i] == name) return entries[i] != nullptr;
  return false;
}

// Without the entry point the answer is 65535, which cannot be taken for the zero of S_OK.
std::int32_t CeRapiInitEx(TRapiInit* request) {
  return CallEntry<SlotOf("CeRapiInitEx")>(std::int32_t{0xFFFF}, request);
}

// Goes through the same load check as the rest, so even this call tries to load the library when
// none is loaded yet.
std::int32_t CeRapiUninit() { return CallEntry<SlotOf("CeRapiUninit")>(std::int32_t{0xFFFF}); }

// Paths are char16_t because the device API takes 16-bit characters, while wchar_t has 32 bits on
// Linux.
HANDLE CeCreateFile(const char16_t* path, std::uint32_t access, std::uint32_t shareMode,
                    void* security, std::uint32_t disposition, std::uint32_t attributes,
                    HANDLE templateFile) {
  return CallEntry<SlotOf("CeCreateFile")>(kCreateFileFallback, path, access, shareMode, security,
                                           disposition, attributes, templateFile);
}

// On the fallback `read` is left untouched, so callers set their count to zero first. A nonzero
// result with a count of zero is how readToEnd recognises the end of the file.
std::int32_t CeReadFile(HANDLE file, void* buffer, std::uint32_t count, std::uint32_t* read,
                        void* overlapped) {
  return CallEntry<SlotOf("CeReadFile")>(std::int32_t{0}, file, buffer, count, read, overlapped);
}

// A nonzero result alone does not prove a full write; writeAndReadBack also compares `written`
// with the size it asked for.
std::int32_t CeWriteFile(HANDLE file, const void* buffer, std::uint32_t count,
                         std::uint32_t* written, void* overlapped) {
  return CallEntry<SlotOf("CeWriteFile")>(std::int32_t{0}, file, buffer, count, written,
                                          overlapped);
}

std::int32_t CeCloseHandle(HANDLE file) {
  return CallEntry<SlotOf("CeCloseHandle")>(std::int32_t{0}, file);
}

// The fallback 65535 matches none of the error numbers PhoneFiles.cpp tests for, so a missing
// entry point is not read as "file not found" or "name taken".
std::uint32_t CeGetLastError() {
  return CallEntry<SlotOf("CeGetLastError")>(std::uint32_t{0xFFFF});
}

// The fallback differs on purpose from 0xFFFFFFFF, which readToEnd takes as a failed query. With
// 65535 it starts with room for 65535 + 4096 = 69631 bytes and grows from there.
std::uint32_t CeGetFileSize(HANDLE file, std::uint32_t* sizeHigh) {
  return CallEntry<SlotOf("CeGetFileSize")>(std::uint32_t{0xFFFF}, file, sizeHigh);
}

// The fallback equals the API's own failure value, so a missing entry point looks like a failed
// seek.
std::uint32_t CeSetFilePointer(HANDLE file, std::int32_t distance, std::int32_t* distanceHigh,
                               std::uint32_t moveMethod) {
  return CallEntry<SlotOf("CeSetFilePointer")>(std::uint32_t{0xFFFFFFFF}, file, distance,
                                               distanceHigh, moveMethod);
}

// On the fallback `info` is not written, so a record the caller cleared stays cleared.
std::int32_t CeGetVersionEx(TCeOsVersionInfo* info) {
  return CallEntry<SlotOf("CeGetVersionEx")>(std::int32_t{0}, info);
}

// Zero covers both a refused move and a missing entry point, which is why canReplaceFiles asks for
// this one beforehand.
std::int32_t CeMoveFile(const char16_t* existing, const char16_t* target) {
  return CallEntry<SlotOf("CeMoveFile")>(std::int32_t{0}, existing, target);
}

std::int32_t CeDeleteFile(const char16_t* path) {
  return CallEntry<SlotOf("CeDeleteFile")>(std::int32_t{0}, path);
}

// Falls back to the API's own "no search" handle, so there is nothing to pass to CeFindClose.
HANDLE CeFindFirstFile(const char16_t* pattern, TCeFindData* found) {
  return CallEntry<SlotOf("CeFindFirstFile")>(platform::INVALID_HANDLE_VALUE, pattern, found);
}

// Zero means the end of the search as well as a failure; findFiles tells them apart by error 18
// from CeGetLastError.
std::int32_t CeFindNextFile(HANDLE search, TCeFindData* found) {
  return CallEntry<SlotOf("CeFindNextFile")>(std::int32_t{0}, search, found);
}

// Search handles are closed here, file handles by CeCloseHandle.
std::int32_t CeFindClose(HANDLE search) {
  return CallEntry<SlotOf("CeFindClose")>(std::int32_t{0}, search);
}

// The fallback is the same value that marks a failed query, so look() first asks whether the entry
// point exists before it trusts the error number.
std::uint32_t CeGetFileAttributes(const char16_t* path) {
  return CallEntry<SlotOf("CeGetFileAttributes")>(std::uint32_t{0xFFFFFFFF}, path);
}

std::int32_t CeSetFileAttributes(const char16_t* path, std::uint32_t attributes) {
  return CallEntry<SlotOf("CeSetFileAttributes")>(std::int32_t{0}, path, attributes);
}
