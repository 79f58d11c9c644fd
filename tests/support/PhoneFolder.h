// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Steering the device simulator without Qt: its settings are environment variables, and the
// phone's files live in a temporary folder.

#include <cstdlib>

#include "TemporaryFolder.h"

inline void setSetting(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  setenv(name, value, 1);
#endif
}

inline void clearSetting(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");  // an empty value removes the variable
#else
  unsetenv(name);
#endif
}

// A temporary folder that the simulator takes as the phone's root while the object lives.
class PhoneFolder : public TemporaryFolder {
 public:
  PhoneFolder() { setSetting("FAKE_RAPI_ROOT", path().string().c_str()); }
  ~PhoneFolder() { clearSetting("FAKE_RAPI_ROOT"); }
};
