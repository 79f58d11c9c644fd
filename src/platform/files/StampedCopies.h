// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Copies of files kept in a folder of the user's alone, each named by the moment it was made
// and a number that counts up: "<name>-2026-12-21_14-05-09-123-000042.udb". The number, not
// the clock, orders them, so a clock set back neither hides a new copy among old ones nor
// removes it first; names of the same form without the number, as earlier versions made
// them, come before all others. They may hold what the user typed, so the folder and every
// copy are the user's alone.
namespace platform {

struct StampedCopies {
  QString folder;
  // The names part of the family rotated together; empty: every name.
  QString family;
  int kept;
};

// Writes `bytes` as a new copy named `name` followed by the moment and the next number, then
// rotates the family. The path of the new copy, or empty when it could not be written whole
// and flushed to the disk, its name with it; nothing half-written is left then, and nothing
// is removed.
QString keepStampedCopy(const StampedCopies& copies, const QString& name, const QByteArray& bytes);

// The same write alone, for a caller that makes several copies and rotates once.
QString writeStampedCopy(const StampedCopies& copies, const QString& name, const QByteArray& bytes);

// The file names of the family's copies, oldest first.
QStringList stampedCopiesIn(const StampedCopies& copies);

// A stamped copy's name taken apart: "<family>-<stamp>[-<number>].udb". Matched by hand, not
// by a regular expression: copies are also kept on the phone transfer's thread, and Qt's
// expressions leave a per-thread stack behind that MinGW's thread library cannot always
// release when the thread ends, which then hangs the program's exit.
struct StampedName {
  QString family;
  QString stamp;   // yyyy-MM-dd_HH-mm-ss-zzz
  QString number;  // the digits after the stamp; empty where there are none
};
std::optional<StampedName> readStampedName(const QString& fileName);

// The one rule of every family: beyond the newest `copies.kept`, a copy goes only where a
// newer copy holds the same bytes, so the newest copy of every version stays whatever the
// count. A copy that cannot be read is never taken for a duplicate; files of any other name
// are left alone.
void rotateStampedCopies(const StampedCopies& copies);

// The whole content of a copy, or nothing where it cannot all be read.
std::optional<QByteArray> readCopy(const QString& path);

}  // namespace platform
