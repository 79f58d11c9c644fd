// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/Backups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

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

platform::StampedCopies Family() { return {Folder(), QStringLiteral("mst9"), kKept}; }

// What the folder held when it was read may have changed since.
bool Holds(const QString& path, const QByteArray& dictionary) {
  return platform::ReadCopy(path) == dictionary;
}

}  // namespace

QString Folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/backups");
}

Shelf::Shelf() {
  const QDir folder(Folder());
  Tighten(folder);
  for (const QString& name : platform::StampedCopiesIn(Family())) {
    if (const auto bytes = platform::ReadCopy(folder.filePath(name)))
      copies_.emplace_back(name, *bytes);
  }
}

Shelf::~Shelf() { platform::RotateStampedCopies(Family()); }

QString Shelf::Keep(const QByteArray& dictionary) {
  const QString path = platform::WriteStampedCopy(Family(), QStringLiteral("mst9"), dictionary);
  if (path.isEmpty()) return {};
  const QDir folder(Folder());
  // An older copy of these bytes goes; one that no longer holds them is no longer known, and
  // so never taken for a duplicate.
  std::erase_if(copies_, [&](const auto& copy) {
    if (copy.second != dictionary) return false;
    const QString older = folder.filePath(copy.first);
    return !Holds(older, dictionary) || QFile::remove(older);
  });
  copies_.emplace_back(QFileInfo(path).fileName(), dictionary);
  return path;
}

QString Shelf::Hold(const QByteArray& dictionary) {
  const auto copy = std::find_if(copies_.begin(), copies_.end(),
                                 [&](const auto& known) { return known.second == dictionary; });
  const QString path = copy == copies_.end() ? QString() : QDir(Folder()).filePath(copy->first);
  return !path.isEmpty() && Holds(path, dictionary) ? path : Keep(dictionary);
}

QString Keep(const QByteArray& dictionary) { return Shelf().Keep(dictionary); }

}  // namespace backups
