// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Copies of files kept in a folder of the user's alone, each named by the moment it was made:
// "<name>-2026-12-21_14-05-09-123.udb". They may hold what the user typed, so the folder and
// every copy are the user's alone.
namespace platform {

struct StampedCopies {
  QString folder;
  // A regular expression for the names part of the family rotated together.
  QString names;
  int kept;
};

// Writes `bytes` as a new copy named `name` followed by the moment, then removes the oldest
// copies of the family beyond `copies.kept`, never the new one; files of any other name are
// left alone. The path of the new copy, or empty when it could not be written whole; nothing
// half-written is left then.
QString KeepStampedCopy(const StampedCopies& copies, const QString& name, const QByteArray& bytes);

// The same write alone, for a caller that makes several copies and rotates once.
QString WriteStampedCopy(const StampedCopies& copies, const QString& name, const QByteArray& bytes);

// The file names of the family's copies, oldest first by stamp.
QStringList StampedCopiesIn(const StampedCopies& copies);

// Removes the oldest copies of the family beyond `copies.kept`. The names in `newest` count
// as newer than any other, whatever the clock said when the others were made, and are never
// removed; nor is a copy that `spared` names.
void RotateStampedCopies(const StampedCopies& copies, const QStringList& newest,
                         const std::function<bool(const QString&)>& spared);

}  // namespace platform
