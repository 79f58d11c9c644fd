// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// Words cross between the core's UTF-16 and QString unit for unit. Qt's own conversion from
// UTF-16 takes a leading U+FEFF or U+FFFE for a byte-order mark and drops it, which would
// change a loaded word that merely starts with one.
inline QString wordToQString(const std::u16string& text) {
  return QString(reinterpret_cast<const QChar*>(text.c_str()), static_cast<qsizetype>(text.size()));
}

inline std::u16string wordFromQString(const QString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                        static_cast<std::size_t>(text.size()));
}
