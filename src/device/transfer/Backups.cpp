#include "Backups.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace backups {

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
constexpr auto kFolderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto kCopyMode = QFile::ReadOwner | QFile::WriteOwner;

// Exactly the names this program stamps; only these are ever rotated.
const QRegularExpression kStamped(
    QStringLiteral(R"(^mst9-(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d-\d{3})\.udb$)"));
// What earlier versions also wrote when two copies fell in one millisecond.
const QRegularExpression kEarlierCopy(
    QStringLiteral(R"(^mst9-\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d-\d{3}(-\d+)?\.udb$)"));

QString NameOf(const QDateTime& stamp) {
  return QStringLiteral("mst9-") + stamp.toString(kStampFormat) + QStringLiteral(".udb");
}

// The next free millisecond keeps every name in the stamped form.
QString NewName(const QDir& folder) {
  QDateTime stamp = QDateTime::currentDateTime();
  while (folder.exists(NameOf(stamp))) stamp = stamp.addMSecs(1);
  return NameOf(stamp);
}

// Copies that earlier versions left readable by others become the user's alone.
void Tighten(const QDir& folder) {
  QFile::setPermissions(folder.path(), kFolderMode);
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
    if (kEarlierCopy.match(name).hasMatch())
      QFile::setPermissions(folder.filePath(name), kCopyMode);
  }
}

bool Write(const QString& path, const QByteArray& dictionary) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.setPermissions(kCopyMode) &&
         file.write(dictionary) == dictionary.size() && file.commit();
}

// Oldest first by stamp; the new copy is left out, so it always counts as the newest.
QStringList StampedCopiesBut(const QDir& folder, const QString& newest) {
  QList<std::pair<QDateTime, QString>> copies;
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
    const QRegularExpressionMatch match = kStamped.match(name);
    if (match.hasMatch() && name != newest)
      copies.append({QDateTime::fromString(match.captured(1), kStampFormat), name});
  }
  std::sort(copies.begin(), copies.end());
  QStringList names;
  for (const auto& copy : copies) names << copy.second;
  return names;
}

void RemoveOldest(const QDir& folder, const QString& newest) {
  const QStringList older = StampedCopiesBut(folder, newest);
  for (qsizetype i = 0; i + kKept <= older.size(); ++i) QFile::remove(folder.filePath(older[i]));
}

}  // namespace

QString Folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/backups");
}

QString Keep(const QByteArray& dictionary) {
  const QDir folder(Folder());
  if (!folder.exists() && !QDir().mkpath(folder.path())) return {};
  Tighten(folder);
  const QString name = NewName(folder);
  if (!Write(folder.filePath(name), dictionary)) return {};
  RemoveOldest(folder, name);
  return folder.filePath(name);
}

}  // namespace backups
