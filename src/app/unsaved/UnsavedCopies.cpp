// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/unsaved/UnsavedCopies.h"

#include <QByteArray>
#include <QStandardPaths>

#include "platform/files/FilePaths.h"
#include "platform/files/StampedCopies.h"

namespace unsaved {

namespace {

QString nameOf(const std::filesystem::path& file) {
  QString name = platform::readable(platform::fromFileSystemPath(file.filename()));
  if (name.endsWith(QStringLiteral(".udb"))) name.chop(4);
  return name.isEmpty() ? QStringLiteral("untitled") : name;
}

}  // namespace

QString copiesFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/unsaved");
}

QString keep(const std::filesystem::path& file, const std::vector<std::uint8_t>& image) noexcept {
  try {
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()),
                           static_cast<qsizetype>(image.size()));
    // Every stamped copy counts, whatever dictionary it came from (an empty family).
    return platform::keepStampedCopy({copiesFolder(), QString(), kKept}, nameOf(file), bytes);
  } catch (...) {
    return {};  // a copy that cannot be made never stops the command that discards
  }
}

}  // namespace unsaved
