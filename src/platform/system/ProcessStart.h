// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// What the program sets up for itself before anything else. A file size limit (ulimit -f)
// then makes a write past it fail like a full disk, with the old file kept, instead of
// killing the program.
void prepareProcess();

// While it lives, the standard output and error of a windowed program on Windows, which has no
// console of its own, lead to the console of the terminal that started it, where there is one
// and they do not lead elsewhere already (a pipe, a file). Elsewhere they are the terminal's
// anyway.
class TerminalStreams {
 public:
  TerminalStreams();
  ~TerminalStreams();
  TerminalStreams(const TerminalStreams&) = delete;
  TerminalStreams& operator=(const TerminalStreams&) = delete;

 private:
  bool attached_ = false;
};

// Writes UTF-8 text to a standard stream so that the terminal shows it: on Windows a console
// takes it as UTF-16, a pipe or a file in the system's ANSI code page; elsewhere it goes as it
// is.
void writeTerminalText(std::FILE* stream, const std::string& text);

}  // namespace platform
