// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/DynamicLibrary.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace platform {

#ifdef _WIN32

// Wraps the system's loader, LoadLibraryA and GetProcAddress on Windows, dlopen and dlsym
// elsewhere; the handle from loading is what the lookup searches.
LibraryHandle loadDynamicLibrary(const char* name) { return ::LoadLibraryA(name); }

EntryPoint findEntryPoint(LibraryHandle library, const char* name) {
  return reinterpret_cast<EntryPoint>(::GetProcAddress(static_cast<HMODULE>(library), name));
}

#else

// RTLD_NOW makes a library with an unresolved symbol fail here rather than at a later call.
LibraryHandle loadDynamicLibrary(const char* name) { return ::dlopen(name, RTLD_NOW | RTLD_LOCAL); }

EntryPoint findEntryPoint(LibraryHandle library, const char* name) {
  return reinterpret_cast<EntryPoint>(::dlsym(library, name));
}

#endif

}  // namespace platform
