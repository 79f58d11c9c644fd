// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The device library, bound at run time. Each operation loads the library on first use and
// returns a fixed fallback when the library or its entry point is missing.

#include <cstdint>
#include <string_view>

#include "device/rapi/RapiTypes.h"

// True when the library is loaded, loading it first if needed. Safe from any thread.
bool ensureRapiLoaded();

// True when the library is loaded and exports the entry point of this name.
bool rapiOffers(std::string_view name);

std::int32_t CeRapiInitEx(RapiInit* request);
std::int32_t CeRapiUninit();
HANDLE CeCreateFile(const char16_t* path, std::uint32_t access, std::uint32_t shareMode,
                    void* security, std::uint32_t disposition, std::uint32_t attributes,
                    HANDLE templateFile);
std::int32_t CeReadFile(HANDLE file, void* buffer, std::uint32_t count, std::uint32_t* read,
                        void* overlapped);
std::int32_t CeWriteFile(HANDLE file, const void* buffer, std::uint32_t count,
                         std::uint32_t* written, void* overlapped);
std::int32_t CeCloseHandle(HANDLE file);
std::uint32_t CeGetLastError();
std::uint32_t CeGetFileSize(HANDLE file, std::uint32_t* sizeHigh);
// Moves a file's position (method 0: from its start); the new position, or 0xFFFFFFFF.
std::uint32_t CeSetFilePointer(HANDLE file, std::int32_t distance, std::int32_t* distanceHigh,
                               std::uint32_t moveMethod);
std::int32_t CeGetVersionEx(CeOsVersionInfo* info);
std::int32_t CeMoveFile(const char16_t* existing, const char16_t* target);
std::int32_t CeDeleteFile(const char16_t* path);
// A search of the files that match a pattern such as "\\folder\\name-*.ext".
HANDLE CeFindFirstFile(const char16_t* pattern, CeFindData* found);
std::int32_t CeFindNextFile(HANDLE search, CeFindData* found);
std::int32_t CeFindClose(HANDLE search);
// The attributes of a file; 0xFFFFFFFF when it cannot be read, CeGetLastError telling why.
std::uint32_t CeGetFileAttributes(const char16_t* path);
// Sets the attributes of a file; FileAttributeNormal clears the others, read-only among them.
std::int32_t CeSetFileAttributes(const char16_t* path, std::uint32_t attributes);
