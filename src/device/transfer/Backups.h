// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Copies of what the phone held before each send, kept in the user's data folder so that a
// user who sent the wrong dictionary can open the one before. They hold what the phone's
// owner typed, so the folder and every copy are the user's alone.
namespace backups {

inline constexpr int kKept = 20;

// The folder of the copies: "backups" in the program's data folder.
QString Folder();

// Writes a new copy named by the date and time ("mst9-2026-12-21_14-05-09-123.udb") and
// removes the oldest copies so named beyond kKept, never the new one; files of any other name
// are left alone. The path of the new copy, or empty when it could not be written whole;
// nothing half-written is left then.
QString Keep(const QByteArray& dictionary);

}  // namespace backups
