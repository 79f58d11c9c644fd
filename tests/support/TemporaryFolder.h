// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A new empty folder for one test, removed with everything in it when the object ends. Needs
// no Qt, so the tests of the layers without it can use it.

#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

class TemporaryFolder {
 public:
  TemporaryFolder() {
    const std::string prefix = "quillix-test-" + std::to_string(processId()) + "-";
    for (int n = 0;; ++n) {
      path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(n));
      if (std::filesystem::create_directory(path_)) break;
    }
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  static int processId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
  }

  std::filesystem::path path_;
};
