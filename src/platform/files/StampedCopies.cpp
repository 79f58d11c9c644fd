// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/StampedCopies.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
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

}  // namespace

QString WriteStampedCopy(const StampedCopies& copies, const QString& name,
                         const QByteArray& bytes) {
  const QDir folder(copies.folder);
  if (!folder.exists() && !QDir().mkpath(folder.path())) return {};
  QFile::setPermissions(folder.path(), kFolderMode);
  const QString copy = folder.filePath(NewName(folder, name));
  return Write(copy, bytes) ? copy : QString();
}

QStringList StampedCopiesIn(const StampedCopies& copies) {
  const QRegularExpression stamped(QStringLiteral("^(?:%1)-(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-"
                                                  "\\d\\d-\\d{3})\\.udb$")
                                       .arg(copies.names));
  QList<std::pair<QDateTime, QString>> found;
  for (const QString& name : QDir(copies.folder).entryList(QDir::Files | QDir::Hidden)) {
    const QRegularExpressionMatch match = stamped.match(name);
    if (match.hasMatch())
      found.append({QDateTime::fromString(match.captured(1), kStampFormat), name});
  }
  std::sort(found.begin(), found.end());
  QStringList sorted;
  for (const auto& copy : found) sorted << copy.second;
  return sorted;
}

void RotateStampedCopies(const StampedCopies& copies, const QStringList& newest,
                         const std::function<bool(const QString&)>& spared) {
  QStringList older = StampedCopiesIn(copies);
  older.removeIf([&](const QString& name) { return newest.contains(name); });
  const QDir folder(copies.folder);
  const qsizetype beyond = std::min(older.size(), older.size() + newest.size() - copies.kept);
  for (qsizetype i = 0; i < beyond; ++i) {
    if (!spared(older[i])) QFile::remove(folder.filePath(older[i]));
  }
}

QString KeepStampedCopy(const StampedCopies& copies, const QString& name, const QByteArray& bytes) {
  const QString copy = WriteStampedCopy(copies, name, bytes);
  if (copy.isEmpty()) return {};
  RotateStampedCopies(copies, {QFileInfo(copy).fileName()}, [](const QString&) { return false; });
  return copy;
}

}  // namespace platform
