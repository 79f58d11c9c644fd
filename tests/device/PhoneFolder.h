#pragma once

// Steering the device simulator without Qt: its settings are environment variables, and the
// phone's files live in a temporary folder.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

inline void SetSetting(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  setenv(name, value, 1);
#endif
}

inline void ClearSetting(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");  // an empty value removes the variable
#else
  unsetenv(name);
#endif
}

// A new empty folder that the simulator takes as the phone's root while the object lives.
class PhoneFolder {
 public:
  PhoneFolder() {
    const std::string prefix = "quillix-phone-" + std::to_string(ProcessId()) + "-";
    for (int n = 0;; ++n) {
      path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(n));
      if (std::filesystem::create_directory(path_)) break;
    }
    SetSetting("FAKE_RAPI_ROOT", path_.string().c_str());
  }
  ~PhoneFolder() {
    ClearSetting("FAKE_RAPI_ROOT");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PhoneFolder(const PhoneFolder&) = delete;
  PhoneFolder& operator=(const PhoneFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  static int ProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
  }

  std::filesystem::path path_;
};
