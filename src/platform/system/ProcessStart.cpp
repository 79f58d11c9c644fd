// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/ProcessStart.h"

#include <csignal>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace platform {

// Prepares the process and its standard streams. Ignoring SIGXFSZ turns a write past the file size
// limit into an ordinary error. On Windows, TerminalStreams borrows the parent's console for
// streams that lead nowhere and gives it up when destroyed, while writeTerminalText picks the
// encoding by asking whether the stream's handle is a console. Elsewhere the class does nothing
// and text passes unchanged.
void prepareProcess() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

#ifdef _WIN32

namespace {

bool leadsSomewhere(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

TerminalStreams::TerminalStreams() {
  const bool output = leadsSomewhere(STD_OUTPUT_HANDLE);
  const bool error = leadsSomewhere(STD_ERROR_HANDLE);
  // AttachConsole fails where the parent has no console; attached_ then stays false and the
  // destructor does nothing.
  if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  attached_ = true;
  // Only the stream without a destination is reopened: with output sent to a file, errors alone go
  // to the console.
  if (!output) std::freopen("CONOUT$", "w", stdout);
  if (!error) std::freopen("CONOUT$", "w", stderr);
}

// The window that follows does not hold the terminal: closing it must not end the program.
TerminalStreams::~TerminalStreams() {
  if (!attached_) return;
  // Flushed before the console is let go, as buffered text could not reach it afterwards.
  std::fflush(stdout);
  std::fflush(stderr);
  FreeConsole();
}

namespace {

// The first call measures, the second converts. Passing the length leaves no terminator in the
// count.
std::wstring utf16(const std::string& text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

// Characters that the code page lacks are replaced, so this can lose text.
std::string ansi(const std::wstring& wide) {
  const int size = static_cast<int>(wide.size());
  std::string ansi(static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, wide.data(), size,
                                                                nullptr, 0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), static_cast<int>(ansi.size()),
                      nullptr, nullptr);
  return ansi;
}

}  // namespace

void writeTerminalText(std::FILE* stream, const std::string& text) {
  const std::wstring wide = utf16(text);
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    // WriteConsoleW bypasses the C library's buffer, so earlier output must go out first to keep
    // the order.
    std::fflush(stream);
    DWORD written = 0;
    WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return;
  }
  std::fputs(ansi(wide).c_str(), stream);
}

#else

TerminalStreams::TerminalStreams() = default;
TerminalStreams::~TerminalStreams() = default;

void writeTerminalText(std::FILE* stream, const std::string& text) {
  std::fputs(text.c_str(), stream);
}

#endif

}  // namespace platform
