#pragma once

// The records and calling convention shared with the device library. Layouts are fixed by
// the library, so only fixed-width types appear here.

#include <cstdint>

#include "SystemTypes.h"

#ifdef _WIN32
#define RAPI_CALL __stdcall
#else
#define RAPI_CALL
#endif

using HANDLE = platform::HANDLE;

// Taken by CeRapiInitEx; the library fills in the event, and the result before it signals.
struct TRapiInit {
  std::uint32_t size = sizeof(TRapiInit);
  HANDLE event = nullptr;
  std::int32_t result = 0;  // negative: the connection failed
};
static_assert(sizeof(void*) != 4 || sizeof(TRapiInit) == 12);

// Filled by CeGetVersionEx.
struct TCeOsVersionInfo {
  std::uint32_t size = sizeof(TCeOsVersionInfo);
  std::uint32_t majorVersion = 0;
  std::uint32_t minorVersion = 0;
  std::uint32_t buildNumber = 0;
  std::uint32_t platformId = 0;
  char16_t text[128] = {};
};
static_assert(sizeof(TCeOsVersionInfo) == 276);
