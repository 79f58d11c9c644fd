// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "platform/system/SharedLock.h"

namespace phone {

// One transfer per phone at a time across every Quillix of this computer, of every user:
// two editors that talk to the phone at once would each take the other's files for leftovers
// or move them away. Taken before the first device call and held until the connection ends:
// the lock file /run/lock/quillix.phone.lock (else one in the user's cache folder), or on
// Windows a mutex of the whole computer.
class TransferLock {
 public:
  // Waits while another transfer holds the lock, calling `waiting` once when the wait begins
  // and asking `stop` every moment while it lasts. False when `stop` said so first. Where no
  // such lock can be had at all, true without one: the transfer is not refused for it.
  bool take(const std::function<void()>& waiting, const std::function<bool()>& stop);

 private:
  std::unique_ptr<platform::SharedLock> lock_;
};

}  // namespace phone
