// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// Copies of what the phone held before each send, kept in the user's data folder so that a
// user who sent the wrong dictionary can open the one before. They hold what the phone's
// owner typed, so the folder and every copy are the user's alone.
namespace backups {

inline constexpr int kKept = 20;

// The folder of the copies: "backups" in the program's data folder.
QString copiesFolder();

// The copies as one transfer finds and adds to them. Each dictionary is kept once, whatever
// its name: copies are told apart by their bytes. When it ends, the family is rotated as
// every family of stamped copies is: beyond kKept only a copy whose bytes a newer one holds
// goes, so a dictionary that is nowhere else any more is never lost to the count.
class Shelf {
 public:
  Shelf();
  ~Shelf();
  Shelf(const Shelf&) = delete;
  Shelf& operator=(const Shelf&) = delete;

  // Writes a new copy named by the date and time and the next number
  // ("mst9-2026-12-21_14-05-09-123-000042.udb"); older copies of the same bytes then go. The path
  // of the new copy, or empty when it could not be written whole; nothing half-written is left
  // then.
  QString keep(const QByteArray& dictionary);
  // A copy that holds these bytes: one already there, read again to be sure, or else a new
  // one as Keep makes it; empty when there is none.
  QString hold(const QByteArray& dictionary);

 private:
  std::vector<std::pair<QString, QByteArray>> copies_;  // name and bytes, oldest first
};

// One copy as a send makes it, with the rotation after it.
QString keep(const QByteArray& dictionary);

}  // namespace backups
