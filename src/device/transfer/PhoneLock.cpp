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

std::vector<std::string> LockNames() {
#ifdef _WIN32
  return {"Local\\Quillix.PhoneTransfer"};
#else
  std::vector<std::string> names;
  for (const auto location : {QStandardPaths::RuntimeLocation, QStandardPaths::CacheLocation}) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty() && QDir().mkpath(folder))
      names.push_back(
          QFile::encodeName(folder + QStringLiteral("/quillix.phone.lock")).toStdString());
  }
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
