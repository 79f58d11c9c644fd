// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QCommandLineParser;

// The command line's word lists, which never open a window: "--export FILE [--output LIST]"
// writes a dictionary's words as text, "--import LIST --into FILE [--update] [--dry-run]"
// adds the words of a list or of another dictionary to one.
namespace wordlists {

// Exit statuses beside 0 and the usage error's 2.
inline constexpr int kSomeRefused = 1;     // done, but some words were refused or left out
inline constexpr int kNothingWritten = 3;  // failed, and nothing was written

void describeOptions(QCommandLineParser& parser);

// Why the options given do not make a command; empty when they do, or name none.
QString usageError(const QCommandLineParser& parser);

// Runs the command that the options name and answers its exit status; nothing when they name
// none. Needs only a core application.
std::optional<int> run(const QCommandLineParser& parser);

}  // namespace wordlists
