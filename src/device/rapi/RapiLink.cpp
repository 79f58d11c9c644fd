// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/rapi/RapiLink.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "device/rapi/Rapi.h"

namespace {

// Runs calls to the device library on one thread per link, so that a caller can stop waiting for a
// call that never returns. An operation packs copies of its arguments into a lambda, ask() queues
// it in Shared, and serve() takes it off and runs it outside the lock. The answer comes back
// through a small record that caller and thread both hold, and one condition variable wakes either
// side. A call that runs out of time sets `lost`, which is never cleared, and each operation then
// falls back to its own failure value. The connection's end is let through after a stop, and
// queued without waiting on a lost link.
constexpr std::uint32_t kErrorDeviceNotConnected = 1167;
// What a call under way, and the end of the connection, still get once the link stopped:
// enough for a call over a slow link to finish, short enough for a window to close at once.
constexpr std::chrono::milliseconds kStopGrace{300};

// Atomic, as ask() reads it through its default argument in whatever thread makes the call.
std::atomic<std::int64_t> callLimitMs{30000};

HANDLE const kNoFile = platform::kInvalidHandleValue;

}  // namespace

// What the caller and the link's thread share; the thread holds it for as long as it runs.
struct RapiLink::Shared {
  std::mutex lock;
  std::condition_variable changed;
  std::deque<std::function<void()>> calls;
  bool ending = false;  // the thread ends once its calls are done
  bool lost = false;
  std::optional<Clock::time_point> stoppedAt;
  RapiInit request{};
  bool connecting = false;  // CeRapiInitEx went out; touched on the link's thread alone

  // Ends the connection, on the link's thread, where one was asked for.
  std::int32_t endConnection() const { return connecting ? ::CeRapiUninit() : 0; }

  // When a call that went out at `start` is given up: at its deadline, or a moment after the
  // stop; the end of the connection gets its moment from when it goes out.
  Clock::time_point giveUpAt(Clock::time_point start, Clock::time_point deadline, bool end) const {
    // Examples with a limit of 30 s: a call sent at 0 s and stopped at 10 s is given up at 10.3 s;
    // stopped at 29.9 s it keeps its deadline of 30 s, the earlier of the two. An end sent 5 s
    // after the stop has until 5.3 s after it, where counting from the stop would leave it no time
    // at all.
    if (!stoppedAt) return deadline;
    const Clock::time_point stop = end ? std::max(start, *stoppedAt) : *stoppedAt;
    return std::min(deadline, stop + kStopGrace);
  }

  // The thread's loop. The lock is held except while a call runs, so that callers can time out and
  // stop() can get in meanwhile.
  void serve() {
    std::unique_lock hold(lock);
    for (;;) {
      changed.wait(hold, [this] { return !calls.empty() || ending; });
      // Tests the queue and not `ending`, so calls still queued when the link is destroyed, such
      // as the end of a lost connection, run before the thread finishes.
      if (calls.empty()) return;
      std::function<void()> call = std::move(calls.front());
      calls.pop_front();
      hold.unlock();
      call();
      call = nullptr;  // its copies go on this thread, outside the lock
      hold.lock();
    }
  }
};

RapiLink::RapiLink() : shared_(std::make_shared<Shared>()) {
  try {
    // The thread gets its own reference to Shared, which keeps the queue and the request alive
    // after a detach.
    thread_ = std::thread([shared = shared_] { shared->serve(); });
  } catch (const std::system_error&) {
    shared_->lost = true;  // no thread to call on: nothing reaches the phone
  }
}

RapiLink::~RapiLink() {
  bool lost = false;
  {
    std::lock_guard hold(shared_->lock);
    shared_->ending = true;
    // Only a call given up counts here. A link that was merely stopped has no call stuck in the
    // library and is joined.
    lost = shared_->lost;
    shared_->changed.notify_all();
  }
  // There is no thread to join when the constructor failed to start one.
  if (!thread_.joinable()) return;
  // A lost link's thread may still be inside the library, for ever.
  lost ? thread_.detach() : thread_.join();
}

void RapiLink::setCallLimit(std::chrono::milliseconds limit) { callLimitMs = limit.count(); }

std::chrono::milliseconds RapiLink::callLimit() { return std::chrono::milliseconds(callLimitMs); }

void RapiLink::stop() {
  std::lock_guard hold(shared_->lock);
  // Only the first stop sets the time, so stopping again does not prolong the grace.
  if (!shared_->stoppedAt) shared_->stoppedAt = Clock::now();
  // Wakes a caller waiting in ask(), which then works out its earlier time to give up.
  shared_->changed.notify_all();
}

bool RapiLink::lost() const {
  std::lock_guard hold(shared_->lock);
  return shared_->lost || shared_->stoppedAt;
}

template <typename Result, typename Call>
std::optional<Result> RapiLink::ask(Call call, std::chrono::milliseconds limit, bool end) {
  struct Answer {
    std::optional<Result> value;
  };
  // Shared with the queued call, so that a result arriving after the caller has left is written
  // here and not into a stack frame that is gone.
  auto answer = std::make_shared<Answer>();
  Shared& shared = *shared_;
  std::unique_lock hold(shared.lock);
  if (shared.lost || (shared.stoppedAt && !end)) return std::nullopt;
  // A plain reference to Shared is enough, as the thread that runs the call holds Shared itself.
  shared.calls.emplace_back([&shared, answer, call = std::move(call)]() mutable {
    Result value = call();
    std::lock_guard done(shared.lock);
    answer->value = std::move(value);
    shared.changed.notify_all();
  });
  // Callers and the link's thread wait on the same variable, so waking just one could wake the
  // wrong one.
  shared.changed.notify_all();
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + limit;
  // The answer is checked before the clock, so one that is in by the time the caller wakes counts
  // even past the deadline.
  while (!answer->value) {
    // Worked out anew on each turn, because a stop during the wait brings it forward.
    const Clock::time_point until = shared.giveUpAt(start, deadline, end);
    if (Clock::now() >= until) {
      shared.lost = true;
      return std::nullopt;
    }
    shared.changed.wait_until(hold, until);
  }
  return answer->value;
}

std::int32_t RapiLink::ceRapiInitEx(std::chrono::milliseconds limit) {
  Shared* shared = shared_.get();
  const auto answer = ask<std::pair<std::int32_t, HANDLE>>(
      [shared] {
        RapiInit* request = &shared->request;
        // Set before the call goes out: if the call is given up while it blocks, the end queued
        // behind it still has to reach the library.
        shared->connecting = true;
        request->size = sizeof *request;
        const std::int32_t result = ::CeRapiInitEx(request);
        return std::pair(result, request->event);
      },
      limit);
  // The attempt was given up or never went out; event_ stays as it was.
  if (!answer) return 0xFFFF;
  event_ = answer->second;
  return answer->first;
}

HANDLE RapiLink::connectionEvent() const { return event_; }

// Read without the lock, which holds only because the library writes the result before it signals
// the event.
std::int32_t RapiLink::connectionResult() const { return shared_->request.result; }

void RapiLink::ceRapiUninit() {
  {
    std::lock_guard hold(shared_->lock);
    // ask() would refuse a lost link, so the end is queued directly and nobody waits for it.
    if (shared_->lost) {
      // After the call that holds the thread, whenever that returns.
      shared_->calls.emplace_back([shared = shared_.get()] { shared->endConnection(); });
      shared_->changed.notify_all();
      return;
    }
  }
  // The `true` marks the end of the connection, which passes ask()'s check for a stopped link.
  ask<std::int32_t>([shared = shared_.get()] { return shared->endConnection(); }, callLimit(),
                    true);
}

HANDLE RapiLink::ceCreateFile(const char16_t* path, std::uint32_t access, std::uint32_t shareMode,
                              std::uint32_t disposition, std::uint32_t attributes) {
  return ask<HANDLE>([path = std::u16string(path), access, shareMode, disposition, attributes] {
           return ::CeCreateFile(path.c_str(), access, shareMode, nullptr, disposition, attributes,
                                 nullptr);
         })
      .value_or(kNoFile);
}

std::int32_t RapiLink::ceReadFile(HANDLE file, void* buffer, std::uint32_t count,
                                  std::uint32_t* read) {
  // The library fills this buffer and not the caller's, as it may still be writing after the
  // caller has given up.
  auto bytes = std::make_shared<std::vector<char>>();
  try {
    bytes->resize(count);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  const auto answer = ask<std::pair<std::int32_t, std::uint32_t>>([file, count, bytes] {
    std::uint32_t got = 0;
    const std::int32_t result = ::CeReadFile(file, bytes->data(), count, &got, nullptr);
    return std::pair(result, got);
  });
  if (!answer) return 0;
  // Copies no more than the caller has room for: with a count of 4096 and 100 bytes read, 100 are
  // copied.
  std::copy_n(bytes->begin(), std::min(count, answer->second), static_cast<char*>(buffer));
  if (read) *read = answer->second;
  return answer->first;
}

std::int32_t RapiLink::ceWriteFile(HANDLE file, const void* buffer, std::uint32_t count,
                                   std::uint32_t* written) {
  const auto* begin = static_cast<const char*>(buffer);
  const auto answer = ask<std::pair<std::int32_t, std::uint32_t>>(
      [file, bytes = std::vector<char>(begin, begin + count)] {
        std::uint32_t sent = 0;
        const std::int32_t result = ::CeWriteFile(
            file, bytes.data(), static_cast<std::uint32_t>(bytes.size()), &sent, nullptr);
        return std::pair(result, sent);
      });
  if (!answer) return 0;
  if (written) *written = answer->second;
  return answer->first;
}

std::int32_t RapiLink::ceCloseHandle(HANDLE file) {
  return ask<std::int32_t>([file] { return ::CeCloseHandle(file); }).value_or(0);
}

std::uint32_t RapiLink::ceGetLastError() {
  // Answers without the library, whose own last error knows nothing of a call that was given up.
  if (lost()) return kErrorDeviceNotConnected;
  return ask<std::uint32_t>([] { return ::CeGetLastError(); }).value_or(kErrorDeviceNotConnected);
}

std::uint32_t RapiLink::ceGetFileSize(HANDLE file) {
  // The high half is not asked for, so only the low 32 bits of the size come back.
  return ask<std::uint32_t>([file] { return ::CeGetFileSize(file, nullptr); }).value_or(0xFFFFFFFF);
}

std::uint32_t RapiLink::ceSetFilePointer(HANDLE file, std::int32_t distance,
                                         std::uint32_t moveMethod) {
  return ask<std::uint32_t>([file, distance, moveMethod] {
           return ::CeSetFilePointer(file, distance, nullptr, moveMethod);
         })
      .value_or(0xFFFFFFFF);
}

std::int32_t RapiLink::ceGetVersionEx(CeOsVersionInfo* info) {
  // The record goes over with the caller's contents, its size field included, and comes back
  // whole.
  const auto answer = ask<std::pair<std::int32_t, CeOsVersionInfo>>([record = *info]() mutable {
    const std::int32_t result = ::CeGetVersionEx(&record);
    return std::pair(result, record);
  });
  if (!answer) return 0;
  *info = answer->second;
  return answer->first;
}

std::int32_t RapiLink::ceMoveFile(const char16_t* existing, const char16_t* target) {
  return ask<std::int32_t>([from = std::u16string(existing), to = std::u16string(target)] {
           return ::CeMoveFile(from.c_str(), to.c_str());
         })
      .value_or(0);
}

std::int32_t RapiLink::ceDeleteFile(const char16_t* path) {
  return ask<std::int32_t>([path = std::u16string(path)] { return ::CeDeleteFile(path.c_str()); })
      .value_or(0);
}

HANDLE RapiLink::ceFindFirstFile(const char16_t* pattern, CeFindData* found) {
  const auto answer = ask<std::pair<HANDLE, CeFindData>>([pattern = std::u16string(pattern)] {
    CeFindData data;
    const HANDLE search = ::CeFindFirstFile(pattern.c_str(), &data);
    return std::pair(search, data);
  });
  // On no answer `found` is left alone; once the library has answered it is overwritten, even when
  // the search failed.
  if (!answer) return kNoFile;
  *found = answer->second;
  return answer->first;
}

std::int32_t RapiLink::ceFindNextFile(HANDLE search, CeFindData* found) {
  const auto answer = ask<std::pair<std::int32_t, CeFindData>>([search] {
    CeFindData data;
    const std::int32_t result = ::CeFindNextFile(search, &data);
    return std::pair(result, data);
  });
  if (!answer) return 0;
  *found = answer->second;
  return answer->first;
}

std::int32_t RapiLink::ceFindClose(HANDLE search) {
  return ask<std::int32_t>([search] { return ::CeFindClose(search); }).value_or(0);
}

std::uint32_t RapiLink::ceGetFileAttributes(const char16_t* path) {
  // The fallback equals the library's own failure value; ceGetLastError() tells a lost link (1167)
  // from a file that cannot be read.
  return ask<std::uint32_t>(
             [path = std::u16string(path)] { return ::CeGetFileAttributes(path.c_str()); })
      .value_or(0xFFFFFFFF);
}

std::int32_t RapiLink::ceSetFileAttributes(const char16_t* path, std::uint32_t attributes) {
  return ask<std::int32_t>([path = std::u16string(path), attributes] {
           return ::CeSetFileAttributes(path.c_str(), attributes);
         })
      .value_or(0);
}
