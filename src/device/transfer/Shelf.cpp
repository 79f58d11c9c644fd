// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/transfer/Shelf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "platform/files/StampedCopies.h"

namespace backups {

namespace {

constexpr auto kCopyMode = QFile::ReadOwner | QFile::WriteOwner;

// Copies that earlier versions left readable by others become the user's alone.
void tighten(const QDir& folder) {
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
    const std::optional<platform::StampedName> copy = platform::readStampedName(name);
    if (copy && copy->family == QLatin1String("mst9"))
      QFile::setPermissions(folder.filePath(name), kCopyMode);
  }
}

platform::StampedCopies family() { return {copiesFolder(), QStringLiteral("mst9"), kKept}; }

// What the folder held when it was read may have changed since.
bool holds(const QString& path, const QByteArray& dictionary) {
  return platform::readCopy(path) == dictionary;
}

}  // namespace

QString copiesFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/backups");
}

Shelf::Shelf() {
  const QDir folder(copiesFolder());
  tighten(folder);
  for (const QString& name : platform::stampedCopiesIn(family())) {
    if (const auto bytes = platform::readCopy(folder.filePath(name)))
      copies_.emplace_back(name, *bytes);
  }
}

Shelf::~Shelf() { platform::rotateStampedCopies(family()); }

QString Shelf::keep(const QByteArray& dictionary) {
  const QString path = platform::writeStampedCopy(family(), QStringLiteral("mst9"), dictionary);
  if (path.isEmpty()) return {};
  const QDir folder(copiesFolder());
  // An older copy of these bytes goes; one that no longer holds them is no longer known, and
  // so never taken for a duplicate.
  std::erase_if(copies_, [&](const auto& copy) {
    if (copy.second != dictionary) return false;
    const QString older = folder.filePath(copy.first);
    return !holds(older, dictionary) || QFile::remove(older);
  });
  copies_.emplace_back(QFileInfo(path).fileName(), dictionary);
  return path;
}

QString Shelf::hold(const QByteArray& dictionary) {
  const auto copy = std::find_if(copies_.begin(), copies_.end(),
                                 [&](const auto& known) { return known.second == dictionary; });
  const QString path =
      copy == copies_.end() ? QString() : QDir(copiesFolder()).filePath(copy->first);
  return !path.isEmpty() && holds(path, dictionary) ? path : keep(dictionary);
}

QString keep(const QByteArray& dictionary) { return Shelf().keep(dictionary); }

}  // namespace backups
