// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/Backups.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/files/StampedCopies.h"

namespace backups {

namespace {

constexpr auto kCopyMode = QFile::ReadOwner | QFile::WriteOwner;

// What earlier versions also wrote when two copies fell in one millisecond.
const QRegularExpression kEarlierCopy(
    QStringLiteral(R"(^mst9-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d-\d{3}(-\d+)?\.udb$)"));

// Copies that earlier versions left readable by others become the user's alone.
void Tighten(const QDir& folder) {
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
    if (kEarlierCopy.match(name).hasMatch())
      QFile::setPermissions(folder.filePath(name), kCopyMode);
  }
}

}  // namespace

QString Folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/backups");
}

QString Keep(const QByteArray& dictionary) {
  Tighten(QDir(Folder()));
  return platform::KeepStampedCopy({Folder(), QStringLiteral("mst9"), kKept},
                                   QStringLiteral("mst9"), dictionary);
}

}  // namespace backups
