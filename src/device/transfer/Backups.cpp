#include "Backups.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace backups {

namespace {

const QString kPrefix = QStringLiteral("mst9-");
const QString kSuffix = QStringLiteral(".udb");

// Names sort by time, so the oldest copies come first in name order.
QString NewName(const QDir& folder) {
  const QString stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz"));
  QString name = kPrefix + stamp + kSuffix;
  for (int n = 2; folder.exists(name); ++n)
    name = kPrefix + stamp + '-' + QString::number(n) + kSuffix;
  return name;
}

void RemoveOldest(const QDir& folder) {
  const QStringList names =
      folder.entryList({kPrefix + '*' + kSuffix}, QDir::Files | QDir::Hidden, QDir::Name);
  for (qsizetype i = 0; i + kKept < names.size(); ++i) QFile::remove(folder.filePath(names[i]));
}

}  // namespace

QString Folder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/backups");
}

bool Keep(const QByteArray& dictionary) {
  const QDir folder(Folder());
  if (!folder.mkpath(QStringLiteral("."))) return false;
  QSaveFile file(folder.filePath(NewName(folder)));
  if (!file.open(QIODevice::WriteOnly) || file.write(dictionary) != dictionary.size() ||
      !file.commit()) {
    return false;
  }
  RemoveOldest(folder);
  return true;
}

}  // namespace backups
