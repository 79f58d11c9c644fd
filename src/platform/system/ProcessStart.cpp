// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/ProcessStart.h"

#include <csignal>

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#endif

namespace platform {

// Sets up process-wide state at the start: the file size signal is ignored, so the write itself
// fails with an error, and on Windows the standard streams are tied to the parent's console while
// a TerminalStreams lives.
void PrepareProcess() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

#ifdef _WIN32

namespace {

bool LeadsSomewhere(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

TerminalStreams::TerminalStreams() {
  const bool output = LeadsSomewhere(STD_OUTPUT_HANDLE);
  const bool error = LeadsSomewhere(STD_ERROR_HANDLE);
  // With no parent console to attach to, attached_ stays false and the destructor leaves
  // everything alone.
  if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  attached_ = true;
  // Only a stream that leads nowhere is reopened, so a redirected one keeps its pipe or file.
  if (!output) std::freopen("CONOUT$", "w", stdout);
  if (!error) std::freopen("CONOUT$", "w", stderr);
}

// The window that follows does not hold the terminal: closing it must not end the program.
TerminalStreams::~TerminalStreams() {
  if (!attached_) return;
  // Buffered text has to go out while the console is still attached.
  std::fflush(stdout);
  std::fflush(stderr);
  FreeConsole();
}

#else

TerminalStreams::TerminalStreams() = default;
TerminalStreams::~TerminalStreams() = default;

#endif

}  // namespace platform
