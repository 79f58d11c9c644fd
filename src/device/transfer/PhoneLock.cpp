// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/PhoneLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace phone {

namespace {

using Attempt = platform::SharedLock::Attempt;

// How often a waiting transfer tries the lock again.
constexpr std::chrono::milliseconds kRetry{50};

#ifndef _WIN32
std::string LockFileIn(const QString& folder) {
  return QFile::encodeName(folder + QStringLiteral("/quillix.phone.lock")).toStdString();
}
#endif

// One place for every editor of every user, whatever its runtime folder: the system's folder
// for lock files, which is there for every user, or the folder that QUILLIX_PHONE_LOCK_FOLDER
// names (the tests' own). The user's cache folder serves only where that cannot hold the lock.
std::vector<std::string> LockNames() {
#ifdef _WIN32
  // Global: one for every session of the computer, not one for each.
  return {"Global\\Quillix.PhoneTransfer", "Local\\Quillix.PhoneTransfer"};
#else
  const QString chosen = qEnvironmentVariable("QUILLIX_PHONE_LOCK_FOLDER");
  std::vector<std::string> names{
      LockFileIn(chosen.isEmpty() ? QStringLiteral("/run/lock") : chosen)};
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (!cache.isEmpty() && QDir().mkpath(cache)) names.push_back(LockFileIn(cache));
  return names;
#endif
}

}  // namespace

bool TransferLock::Take(const std::function<void()>& waiting, const std::function<bool()>& stop) {
  for (const std::string& name : LockNames()) {
    auto lock = std::make_unique<platform::SharedLock>(name);
    Attempt attempt = lock->TryTake();
    if (attempt == Attempt::Unavailable) continue;
    if (attempt == Attempt::Busy) waiting();
    for (; attempt == Attempt::Busy; attempt = lock->TryTake()) {
      if (stop()) return false;
      std::this_thread::sleep_for(kRetry);
    }
    if (attempt == Attempt::Taken) lock_ = std::move(lock);
    return true;
  }
  return true;
}

}  // namespace phone
