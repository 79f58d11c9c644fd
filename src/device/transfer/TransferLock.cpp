// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/TransferLock.h"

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
std::string lockFileIn(const QString& folder) {
  return QFile::encodeName(folder + QStringLiteral("/quillix.phone.lock")).toStdString();
}
#endif

// One place for every editor of every user, whatever its runtime folder: the system's folder
// for lock files, which is there for every user, or the folder that QUILLIX_PHONE_LOCK_FOLDER
// names (the tests' own). The user's cache folder serves only where that cannot hold the lock.
std::vector<std::string> lockNames() {
#ifdef _WIN32
  // Global: one for every session of the computer, not one for each.
  return {"Global\\Quillix.PhoneTransfer", "Local\\Quillix.PhoneTransfer"};
#else
  const QString chosen = qEnvironmentVariable("QUILLIX_PHONE_LOCK_FOLDER");
  std::vector<std::string> names{
      lockFileIn(chosen.isEmpty() ? QStringLiteral("/run/lock") : chosen)};
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (!cache.isEmpty() && QDir().mkpath(cache)) names.push_back(lockFileIn(cache));
  return names;
#endif
}

}  // namespace

bool TransferLock::take(const std::function<void()>& waiting, const std::function<bool()>& stop) {
  for (const std::string& name : lockNames()) {
    auto lock = std::make_unique<platform::SharedLock>(name);
    Attempt attempt = lock->tryTake();
    if (attempt == Attempt::kUnavailable) continue;
    if (attempt == Attempt::kBusy) waiting();
    for (; attempt == Attempt::kBusy; attempt = lock->tryTake()) {
      if (stop()) return false;
      std::this_thread::sleep_for(kRetry);
    }
    if (attempt == Attempt::kTaken) lock_ = std::move(lock);
    return true;
  }
  return true;
}

}  // namespace phone
