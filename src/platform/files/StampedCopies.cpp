// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/StampedCopies.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
constexpr auto kFolderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto kCopyMode = QFile::ReadOwner | QFile::WriteOwner;

QString NameOf(const QString& name, const QDateTime& stamp) {
  return name + QLatin1Char('-') + stamp.toString(kStampFormat) + QStringLiteral(".udb");
}

// The next free millisecond keeps every name in the stamped form.
QString NewName(const QDir& folder, const QString& name) {
  QDateTime stamp = QDateTime::currentDateTime();
  while (folder.exists(NameOf(name, stamp))) stamp = stamp.addMSecs(1);
  return NameOf(name, stamp);
}

bool Write(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.setPermissions(kCopyMode) &&
         file.write(bytes) == bytes.size() && file.commit();
}

// Oldest first by stamp; the new copy is left out, so it always counts as the newest.
QStringList StampedCopiesBut(const QDir& folder, const QString& names, const QString& newest) {
  const QRegularExpression stamped(QStringLiteral("^(?:%1)-(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-"
                                                  "\\d\\d-\\d{3})\\.udb$")
                                       .arg(names));
  QList<std::pair<QDateTime, QString>> copies;
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
    const QRegularExpressionMatch match = stamped.match(name);
    if (match.hasMatch() && name != newest)
      copies.append({QDateTime::fromString(match.captured(1), kStampFormat), name});
  }
  std::sort(copies.begin(), copies.end());
  QStringList sorted;
  for (const auto& copy : copies) sorted << copy.second;
  return sorted;
}

void RemoveOldest(const StampedCopies& copies, const QDir& folder, const QString& newest) {
  const QStringList older = StampedCopiesBut(folder, copies.names, newest);
  for (qsizetype i = 0; i + copies.kept <= older.size(); ++i)
    QFile::remove(folder.filePath(older[i]));
}

}  // namespace

QString KeepStampedCopy(const StampedCopies& copies, const QString& name, const QByteArray& bytes) {
  const QDir folder(copies.folder);
  if (!folder.exists() && !QDir().mkpath(folder.path())) return {};
  QFile::setPermissions(folder.path(), kFolderMode);
  const QString copy = NewName(folder, name);
  if (!Write(folder.filePath(copy), bytes)) return {};
  RemoveOldest(copies, folder, copy);
  return folder.filePath(copy);
}

}  // namespace platform
