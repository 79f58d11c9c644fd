// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

#include "device/rapi/RapiTypes.h"

// One connection to the phone, every call of it made on a thread of the link's own and waited
// for at most a limit. A library that stops answering (SynCE's socket read has no time limit,
// and a phone unplugged without a reset never answers) then holds only that thread: its call
// is given up and the link counts as lost, as if it had dropped. From then on every call
// fails at once without reaching the library, and CeGetLastError answers 1167, device not
// connected, as over a link that dropped. Stop() does the same on purpose, for a transfer
// whose window has gone; a call under way and CeRapiUninit then get a moment more.
//
// The operations take the binding's arguments and return its results. Every argument travels
// to the link's thread as a copy, and results come back only from a call that answered in
// time, so a call given up touches nothing of its caller's when it returns at last. A thread
// given up on finishes its call, ends the connection and ends; nobody waits for it.
class RapiLink {
 public:
  RapiLink();
  ~RapiLink();
  RapiLink(const RapiLink&) = delete;
  RapiLink& operator=(const RapiLink&) = delete;

  // How long a call may take before it is given up: 30 s unless set, for any link made after.
  static void setCallLimit(std::chrono::milliseconds limit);
  static std::chrono::milliseconds callLimit();

  // From any thread: no call reaches the library any more, but the end of the connection.
  void stop();
  // True once a call was given up or the link stopped.
  bool lost() const;

  // Starts the connection attempt, waiting at most `limit` for the call to return. The
  // request lives as long as the link's thread, as the library fills it in later.
  std::int32_t ceRapiInitEx(std::chrono::milliseconds limit);
  HANDLE connectionEvent() const;
  std::int32_t connectionResult() const;  // once the event is signalled
  // Ends the connection, where CeRapiInitEx went out; on a lost link once the call under way
  // has returned.
  void ceRapiUninit();

  HANDLE ceCreateFile(const char16_t* path, std::uint32_t access, std::uint32_t shareMode,
                      std::uint32_t disposition, std::uint32_t attributes);
  std::int32_t ceReadFile(HANDLE file, void* buffer, std::uint32_t count, std::uint32_t* read);
  std::int32_t ceWriteFile(HANDLE file, const void* buffer, std::uint32_t count,
                           std::uint32_t* written);
  std::int32_t ceCloseHandle(HANDLE file);
  std::uint32_t ceGetLastError();
  std::uint32_t ceGetFileSize(HANDLE file);
  std::uint32_t ceSetFilePointer(HANDLE file, std::int32_t distance, std::uint32_t moveMethod);
  std::int32_t ceGetVersionEx(CeOsVersionInfo* info);
  std::int32_t ceMoveFile(const char16_t* existing, const char16_t* target);
  std::int32_t ceDeleteFile(const char16_t* path);
  HANDLE ceFindFirstFile(const char16_t* pattern, CeFindData* found);
  std::int32_t ceFindNextFile(HANDLE search, CeFindData* found);
  std::int32_t ceFindClose(HANDLE search);
  std::uint32_t ceGetFileAttributes(const char16_t* path);
  std::int32_t ceSetFileAttributes(const char16_t* path, std::uint32_t attributes);

 private:
  struct Shared;
  using Clock = std::chrono::steady_clock;

  // Runs `call` on the link's thread and waits for its result until `limit` has passed;
  // nothing when the link is lost, or stopped and the call is not the connection's `end`, or
  // the call was given up.
  template <typename Result, typename Call>
  std::optional<Result> ask(Call call, std::chrono::milliseconds limit = callLimit(),
                            bool end = false);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  HANDLE event_ = nullptr;  // the connection's, once CeRapiInitEx answered
};
