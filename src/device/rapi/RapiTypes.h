// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The records and calling convention shared with the device library. Layouts are fixed by
// the library, so only fixed-width types appear here.

#include <cstddef>
#include <cstdint>

#include "platform/system/SystemTypes.h"

#ifdef _WIN32
#define RAPI_CALL __stdcall
#else
#define RAPI_CALL
#endif

using HANDLE = platform::HANDLE;

// Taken by CeRapiInitEx; the library fills in the event, and the result before it signals.
struct RapiInit {
  std::uint32_t size = sizeof(RapiInit);
  HANDLE event = nullptr;
  std::int32_t result = 0;  // negative: the connection failed
};
// The library's layout: 12 bytes on a 32-bit build; a 64-bit handle brings padding, 24 bytes.
static_assert(sizeof(void*) == 4 || sizeof(void*) == 8);
static_assert(sizeof(RapiInit) == (sizeof(void*) == 4 ? 12 : 24));
static_assert(offsetof(RapiInit, result) == (sizeof(void*) == 4 ? 8 : 16));

// Filled by CeGetVersionEx.
struct CeOsVersionInfo {
  std::uint32_t size = sizeof(CeOsVersionInfo);
  std::uint32_t majorVersion = 0;
  std::uint32_t minorVersion = 0;
  std::uint32_t buildNumber = 0;
  std::uint32_t platformId = 0;
  char16_t text[128] = {};
};
static_assert(sizeof(CeOsVersionInfo) == 276 && offsetof(CeOsVersionInfo, text) == 20);

// Filled by CeFindFirstFile and CeFindNextFile: one file of a search.
struct CeFindData {
  std::uint32_t attributes = 0;
  std::uint32_t creationTime[2] = {};  // the system's file times, low word first
  std::uint32_t lastAccessTime[2] = {};
  std::uint32_t lastWriteTime[2] = {};
  std::uint32_t sizeHigh = 0;
  std::uint32_t sizeLow = 0;
  std::uint32_t objectId = 0;
  char16_t fileName[260] = {};  // zero-terminated, without the folder
};
static_assert(sizeof(CeFindData) == 560 && offsetof(CeFindData, fileName) == 40);
