// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The remote API through SynCE's libsynce on Linux, made to behave as RAPI.DLL does for the
// phone transfer. SynCE ties a connection to the thread that selected it, so each connection
// gets a thread of its own that makes it and carries out all its calls; callers on any thread
// hand their call over and wait for the answer. Handles are SynCE's 32-bit numbers, widened
// and narrowed at the border.

#include <string_view>

#include "platform/system/DynamicLibrary.h"

namespace synce {

inline constexpr char kLibraryName[] = "libsynce.so.0";

// Looks up the library's entry points. Called once, before any adapter function runs.
void bind(platform::LibraryHandle library);

// The adapter function for the entry point of this name, in the binding's signature; null
// for a name the transfer never calls, and where the library lacks what the adapter needs.
platform::EntryPoint entryFor(std::string_view name);

}  // namespace synce
