// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/StampedCopies.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <span>
#include <tuple>

#include "platform/files/FilePaths.h"
#include "platform/system/SaveFile.h"

namespace platform {

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
constexpr int kNumberWidth = 6;
constexpr int kMostAttempts = 1000;
constexpr auto kFolderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A copy's place in its family: its number (0 for names without one), then its stamp, whose
// digits of fixed width sort as the moments do.
struct Place {
  qulonglong number;
  QString stamp;
  QString name;

  bool operator<(const Place& other) const {
    return std::tie(number, stamp, name) < std::tie(other.number, other.stamp, other.name);
  }
};

QString nameOf(const QString& name, const QDateTime& stamp, qulonglong number) {
  return name + QLatin1Char('-') + stamp.toString(kStampFormat) + QLatin1Char('-') +
         QStringLiteral("%1").arg(number, kNumberWidth, 10, QLatin1Char('0')) +
         QStringLiteral(".udb");
}

QList<Place> placesIn(const StampedCopies& copies) {
  const QRegularExpression stamped(QStringLiteral("^(?:%1)-(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-"
                                                  "\\d\\d-\\d{3})(?:-(\\d{%2,}))?\\.udb$")
                                       .arg(copies.names)
                                       .arg(kNumberWidth));
  QList<Place> found;
  // Names alone, as a folder of many copies lists them fast; only copies are ever read.
  const QDir::Filters every = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (const QString& name : QDir(copies.folder).entryList(every, QDir::Unsorted)) {
    const QRegularExpressionMatch match = stamped.match(name);
    if (match.hasMatch()) found.append({match.captured(2).toULongLong(), match.captured(1), name});
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Makes the folder where it is missing, the name of each folder it makes flushed to the disk.
bool makeFolder(const QString& path) {
  if (QFileInfo(path).isDir()) return true;
  const QString parent = QFileInfo(path).path();
  return parent != path && makeFolder(parent) && QDir().mkdir(path) &&
         !syncFolder(toFileSystemPath(parent));
}

}  // namespace

QString writeStampedCopy(const StampedCopies& copies, const QString& name,
                         const QByteArray& bytes) {
  if (!makeFolder(copies.folder)) return {};
  QFile::setPermissions(copies.folder, kFolderMode);
  const QList<Place> places = placesIn(copies);
  qulonglong number = places.isEmpty() ? 1 : places.back().number + 1;
  const std::span<const std::uint8_t> content(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              static_cast<std::size_t>(bytes.size()));
  // Another copy of the program may take the same number at the same moment.
  for (int attempt = 0; attempt < kMostAttempts; ++attempt, ++number) {
    const QString copy =
        QDir(copies.folder).filePath(nameOf(name, QDateTime::currentDateTime(), number));
    const auto failure = writeNewFile(toFileSystemPath(copy), content);
    if (!failure) return copy;
    if (!failure->nameTaken) return {};
  }
  return {};
}

QStringList stampedCopiesIn(const StampedCopies& copies) {
  QStringList sorted;
  for (const Place& place : placesIn(copies)) sorted << place.name;
  return sorted;
}

void rotateStampedCopies(const StampedCopies& copies) {
  const QStringList sorted = stampedCopiesIn(copies);
  if (sorted.size() <= copies.kept) return;
  const QDir folder(copies.folder);
  QSet<QByteArray> newer;
  qsizetype newerCount = 0;
  for (auto name = sorted.crbegin(); name != sorted.crend(); ++name, ++newerCount) {
    const std::optional<QByteArray> bytes = readCopy(folder.filePath(*name));
    if (!bytes) continue;
    if (newerCount >= copies.kept && newer.contains(*bytes)) {
      QFile::remove(folder.filePath(*name));
    } else {
      newer.insert(*bytes);
    }
  }
}

QString keepStampedCopy(const StampedCopies& copies, const QString& name, const QByteArray& bytes) {
  const QString copy = writeStampedCopy(copies, name, bytes);
  if (!copy.isEmpty()) rotateStampedCopies(copies);
  return copy;
}

std::optional<QByteArray> readCopy(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

}  // namespace platform
