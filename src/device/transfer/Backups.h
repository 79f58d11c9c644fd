#pragma once

#include <QByteArray>
#include <QString>

// Copies of what the phone held before each send, kept in the user's data folder so that a
// user who sent the wrong dictionary can open the one before.
namespace backups {

inline constexpr int kKept = 20;

// The folder of the copies: "backups" in the program's data folder.
QString Folder();

// Writes a new copy named by the date and time and removes the oldest beyond kKept. False
// when the copy could not be written whole; nothing half-written is left then.
bool Keep(const QByteArray& dictionary);

}  // namespace backups
