// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

class QUrl;

namespace platform {

// A path as the system's file calls take it, and back; names keep every byte. A name that is
// not valid UTF-8 holds each byte that is not part of a character as a lone surrogate
// (U+DC80 to U+DCFF), which only this conversion makes and takes back.
std::filesystem::path toFileSystemPath(const QString& path);
QString fromFileSystemPath(const std::filesystem::path& path);

// The text to show for a path or name: each byte kept as a lone surrogate shows as the
// replacement character.
QString readable(const QString& path);

// The local file that a dropped link names, every byte of it; empty when it names none.
QString localFileOf(const QUrl& url);

// A path that a file dialog answered, spelt as on disk. The dialog shows a name that is not
// valid UTF-8 with replacement characters and answers it so; where exactly one entry of its
// folder shows so, that entry is meant.
QString speltAsOnDisk(const QString& chosen);

// The program's arguments, every byte of them, as the application object left them (it takes
// out the options that are its own).
QStringList programArguments(int argc, char* argv[]);

// The full path of a file of this name in the folder of the running program (the real one,
// when it was started through a link); needs the application object.
QString fileBesideExecutable(const QString& name);

}  // namespace platform
