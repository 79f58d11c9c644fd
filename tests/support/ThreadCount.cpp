// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThreadCount.h"

#ifdef _WIN32
#include <windows.h>
// windows.h first: the snapshot's header needs its types.
#include <tlhelp32.h>

#include <QtGlobal>
#include <atomic>
#include <string_view>
#include <thread>
#else
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#endif

#ifdef _WIN32

namespace {

HMODULE moduleOf(const void* address) {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      static_cast<LPCWSTR>(address), &module);
  return module;
}

// Where a thread began. Threads that the program starts begin in Qt Core (QThread) or in the
// C runtime (std::thread); the system's own workers, which come and go as they please, begin
// elsewhere.
HMODULE startModule(DWORD id) {
  using Query = LONG(WINAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
  static const auto kQuery = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
  constexpr int kWin32StartAddress = 9;
  HANDLE thread = kQuery ? OpenThread(THREAD_QUERY_INFORMATION, FALSE, id) : nullptr;
  if (thread == nullptr) return nullptr;
  void* start = nullptr;
  const bool known = kQuery(thread, kWin32StartAddress, &start, sizeof start, nullptr) == 0;
  CloseHandle(thread);
  return known ? moduleOf(start) : nullptr;
}

// Where the C runtime begins its threads, seen on one begun for the purpose.
HMODULE runtimeModule() {
  std::atomic<DWORD> id{0};
  std::atomic<bool> seen{false};
  std::thread probe([&] {
    id = GetCurrentThreadId();
    while (!seen) std::this_thread::yield();
  });
  while (id == 0) std::this_thread::yield();
  const HMODULE module = startModule(id);
  seen = true;
  probe.join();
  return module;
}

// Qt names its threads only for a debugger there; where the system keeps a name, it is read.
bool isPooled(DWORD id) {
  using Describe = HRESULT(WINAPI*)(HANDLE, PWSTR*);
  static const auto kDescribe = reinterpret_cast<Describe>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetThreadDescription")));
  HANDLE thread = kDescribe ? OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, id) : nullptr;
  if (thread == nullptr) return false;
  PWSTR name = nullptr;
  bool pooled = false;
  if (SUCCEEDED(kDescribe(thread, &name)) && name != nullptr) {
    pooled = std::wstring_view(name).starts_with(L"Thread (pooled)");
    LocalFree(name);
  }
  CloseHandle(thread);
  return pooled;
}

bool counts(DWORD id) {
  static const HMODULE kRuntime = runtimeModule();
  static const HMODULE kQtCore = moduleOf(reinterpret_cast<const void*>(&qVersion));
  if (id == GetCurrentThreadId()) return true;
  const HMODULE start = startModule(id);
  return (start == kRuntime || start == kQtCore) && !isPooled(id);
}

}  // namespace

int threadCount() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    count += entry.th32OwnerProcessID == GetCurrentProcessId() && counts(entry.th32ThreadID);
  CloseHandle(snapshot);
  return count;
}

#else

int threadCount() {
  constexpr char kPooledThread[] = "Thread (pooled)";
  int count = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    count += !name.starts_with(kPooledThread);
  }
  return error ? -1 : count;
}

#endif
