// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/StampedCopies.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <span>
#include <tuple>

#include "platform/files/FilePaths.h"
#include "platform/system/SaveFile.h"

namespace platform {

namespace {

// splitStamped() takes the stamp's length from this pattern, so every field must print as wide as
// it is written here, and kShape in isStamp() must change with it.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");
// The least width, not the greatest: 42 is written 000042, while 1000000 keeps its seven digits
// and still passes belongs().
constexpr int kNumberWidth = 6;
constexpr int kMostAttempts = 1000;
// The owner's execute right is what lets the folder be entered; without it the copies inside could
// not be opened.
constexpr auto kFolderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A copy's place in its family: its number (0 for names without one), then its stamp, whose
// digits of fixed width sort as the moments do.
struct Place {
  qulonglong number;
  QString stamp;
  QString name;

  bool operator<(const Place& other) const {
    // The name comes last to settle ties: with an empty family, copies of different names may
    // share a number and a stamp.
    return std::tie(number, stamp, name) < std::tie(other.number, other.stamp, other.name);
  }
};

QString nameOf(const QString& name, const QDateTime& stamp, qulonglong number) {
  // arg() works on the "%1" literal alone, so a percent sign in `name` is never taken for a place
  // to fill.
  return name + QLatin1Char('-') + stamp.toString(kStampFormat) + QLatin1Char('-') +
         QStringLiteral("%1").arg(number, kNumberWidth, 10, QLatin1Char('0')) +
         QStringLiteral(".udb");
}

// Checks the shape alone, not the calendar: a month of 99 passes. The sizes are compared first, so
// both texts can be read by the same index.
bool isStamp(QStringView text) {
  static const QString kShape = QStringLiteral("dddd-dd-dd_dd-dd-dd-ddd");
  if (text.size() != kShape.size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool digitWanted = kShape[i] == QLatin1Char('d');
    const bool digit = text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
    if (digitWanted ? !digit : text[i] != kShape[i]) return false;
  }
  return true;
}

bool isNumber(QStringView text) {
  // The test for emptiness is needed because all_of() is true of an empty range.
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
  });
}

// "<family>-<stamp>" with a family of at least one character.
std::optional<StampedName> splitStamped(QStringView body, const QString& number) {
  const qsizetype stampLength = kStampFormat.size();
  // The 2 stands for the dash and a family of one character. The size is tested first, which keeps
  // the index of the dash in range.
  if (body.size() < stampLength + 2 || body[body.size() - stampLength - 1] != QLatin1Char('-'))
    return std::nullopt;
  const QStringView stamp = body.right(stampLength);
  if (!isStamp(stamp)) return std::nullopt;
  return StampedName{body.left(body.size() - stampLength - 1).toString(), stamp.toString(), number};
}

// Copies of earlier versions carry no number; a number shorter than ours is not one of ours.
bool belongs(const StampedName& name, const StampedCopies& copies) {
  return (copies.family.isEmpty() || name.family == copies.family) &&
         (name.number.isEmpty() || name.number.size() >= kNumberWidth);
}

QList<Place> placesIn(const StampedCopies& copies) {
  QList<Place> found;
  // Names alone, as a folder of many copies lists them fast; only copies are ever read.
  const QDir::Filters every = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (const QString& name : QDir(copies.folder).entryList(every, QDir::Unsorted)) {
    const std::optional<StampedName> stamped = readStampedName(name);
    // An empty number converts to 0, which puts copies without one before those numbered from 1
    // up.
    if (stamped && belongs(*stamped, copies))
      found.append({stamped->number.toULongLong(), stamped->stamp, name});
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Makes the folder where it is missing, the name of each folder it makes flushed to the disk.
bool makeFolder(const QString& path) {
  // Ends the recursion at the first folder that exists; a path that is its own parent ends it as a
  // failure.
  if (QFileInfo(path).isDir()) return true;
  const QString parent = QFileInfo(path).path();
  // The steps must run in this order: the parent has to exist before mkdir(), and it is synced
  // afterwards because the new folder's name is an entry in it.
  return parent != path && makeFolder(parent) && QDir().mkdir(path) &&
         !syncFolder(toFileSystemPath(parent));
}

}  // namespace

std::optional<StampedName> readStampedName(const QString& fileName) {
  const QString suffix = QStringLiteral(".udb");
  if (!fileName.endsWith(suffix)) return std::nullopt;
  const QStringView body = QStringView(fileName).chopped(suffix.size());
  const qsizetype dash = body.lastIndexOf(QLatin1Char('-'));
  // The stamp also ends in a dash and digits. For "a-2026-12-21_14-05-09-123" this takes "123" for
  // a number, finds no whole stamp in the rest, and falls through to the reading without a number.
  if (dash > 0 && isNumber(body.mid(dash + 1))) {
    if (auto numbered = splitStamped(body.left(dash), body.mid(dash + 1).toString()))
      return numbered;
  }
  return splitStamped(body, {});
}

QString writeStampedCopy(const StampedCopies& copies, const QString& name,
                         const QByteArray& bytes) {
  if (!makeFolder(copies.folder)) return {};
  // Set on every write, so a folder that was already there gets the same rights. The result is not
  // looked at: the copy is written either way.
  QFile::setPermissions(copies.folder, kFolderMode);
  const QList<Place> places = placesIn(copies);
  // The list is sorted, so its last place has the highest number. Where all copies are unnumbered
  // that is 0, and the new one gets 1, as in an empty folder.
  qulonglong number = places.isEmpty() ? 1 : places.back().number + 1;
  const std::span<const std::uint8_t> content(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              static_cast<std::size_t>(bytes.size()));
  // Another copy of the program may take the same number at the same moment.
  for (int attempt = 0; attempt < kMostAttempts; ++attempt, ++number) {
    const QString copy =
        QDir(copies.folder).filePath(nameOf(name, QDateTime::currentDateTime(), number));
    const auto failure = writeNewFile(toFileSystemPath(copy), content);
    if (!failure) return copy;
    // Only a taken name is worth another try with the next number; any other failure ends the
    // attempts at once.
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
  // At or below the count nothing can go, so no copy is read at all.
  if (sorted.size() <= copies.kept) return;
  const QDir folder(copies.folder);
  // Holds whole contents, so copies are matched by their bytes and not by a checksum alone; memory
  // grows with the number of different versions.
  QSet<QByteArray> newer;
  qsizetype newerCount = 0;
  // Goes from the newest to the oldest. With `kept` 2 and the contents A, B, A, C from oldest to
  // newest, C and the later A stay by count, B stays as no newer copy equals it, and the first A
  // is removed.
  for (auto name = sorted.crbegin(); name != sorted.crend(); ++name, ++newerCount) {
    const std::optional<QByteArray> bytes = readCopy(folder.filePath(*name));
    // An unreadable copy still raises newerCount, as `continue` runs the loop's step, so it uses
    // up one of the kept places.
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
  // Rotation waits for a finished write, so a failed one never costs an older copy.
  if (!copy.isEmpty()) rotateStampedCopies(copies);
  return copy;
}

std::optional<QByteArray> readCopy(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  // readAll() returns what it got even when reading breaks off, and an empty array may be an empty
  // file, so only error() tells a failure.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

}  // namespace platform
