// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

using LibraryHandle = void*;
using EntryPoint = void (*)();

// Loads a library by name through the system's search order; null when it cannot be loaded.
// A loaded library stays loaded until the process ends.
LibraryHandle loadDynamicLibrary(const char* name);

// The address of an exported entry point by its exact name; null when it is not exported.
EntryPoint findEntryPoint(LibraryHandle library, const char* name);

}  // namespace platform
