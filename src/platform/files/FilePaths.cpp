// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/FilePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <optional>
#include <string>
#include <system_error>

namespace platform {

namespace {

constexpr char16_t kFirstByteMark = 0xDC80;  // U+DC80 + (byte - 0x80)
constexpr char16_t kLastByteMark = 0xDCFF;

// Half the answer only: a unit in this range may also be the second half of an ordinary pair, so
// callers look at the unit before it too.
bool isByteMark(char16_t unit) { return unit >= kFirstByteMark && unit <= kLastByteMark; }

#ifndef _WIN32

// The length of the valid UTF-8 character at `at`, or 0 when none starts there.
std::size_t characterLength(const std::string& bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) return 1;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // No length means a continuation byte or C0 or C1 in the lead's place. The size is compared
  // before the loop, so a character cut off at the end is not read past it.
  if (length == 0 || lead > 0xF4 || at + length > bytes.size()) return 0;
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  // Two-byte forms need no test for overlong ones, since a lead below C2 has already been turned
  // away.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

QString decodeKeepingBytes(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t at = 0; at < bytes.size();) {
    if (const std::size_t length = characterLength(bytes, at)) {
      text += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(length));
      at += length;
    } else {
      // Only one byte is used up, and the next is tried afresh: 'a', FF, 'b' becomes 'a', U+DCFF,
      // 'b'. Bytes below 0x80 never come here, as each is a character by itself.
      text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[at++])));
    }
  }
  return text;
}

std::string encodeKeepingBytes(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  qsizetype from = 0;
  // Text between byte marks is converted in whole runs; `from` is the first unit not yet written,
  // so pairs inside a run stay together.
  const auto flush = [&](qsizetype to) { bytes += text.mid(from, to - from).toStdString(); };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    // U+1F480 is D83D DC80, whose second half looks like the mark of byte 80. After a high
    // surrogate the unit is therefore left to the run.
    const bool paired = i > 0 && text[i - 1].isHighSurrogate();
    if (!isByteMark(unit) || paired) continue;
    flush(i);
    bytes += static_cast<char>(unit - 0xDC00);
    from = i + 1;
  }
  // Writes what follows the last mark, or the whole text when it holds none.
  flush(text.size());
  return bytes;
}

bool nameTaken(const std::filesystem::path& path) {
  std::error_code error;
  // A link is looked at itself, not followed, so one that leads nowhere still takes its name. A
  // status that cannot be read for another reason than absence counts as taken too.
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

// The one entry of `folder` that a file dialog shows as `shown`, if there is exactly one.
std::optional<std::filesystem::path> onlyEntryShownAs(const std::filesystem::path& folder,
                                                      const QString& shown) {
  std::optional<std::filesystem::path> found;
  std::error_code error;
  // A folder that cannot be opened gives no entries here, and so no match.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // Decoded as plain UTF-8, with replacement characters, and not by decodeKeepingBytes(), whose
    // lone surrogates would never equal what the dialog shows.
    if (QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) != shown) continue;
    // Two entries that look the same leave no way to tell which was chosen, so neither is
    // answered.
    if (found) return std::nullopt;
    found = entry.path().filename();
  }
  return found;
}

#endif

}  // namespace

std::filesystem::path toFileSystemPath(const QString& path) {
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(encodeKeepingBytes(path));
#endif
}

QString fromFileSystemPath(const std::filesystem::path& path) {
#ifdef _WIN32
  return QDir::fromNativeSeparators(QString::fromStdWString(path.native()));
#else
  return decodeKeepingBytes(path.native());
#endif
}

QString readable(const QString& path) {
  QString shown = path;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const bool paired = i > 0 && shown[i - 1].isHighSurrogate();
    // One unit replaces one unit, so the length and the positions stay the same while the loop
    // runs.
    if (isByteMark(shown[i].unicode()) && !paired) shown[i] = QChar::ReplacementCharacter;
  }
  return shown;
}

QString localFileOf(const QUrl& url) {
  if (!url.isLocalFile()) return {};
#ifdef _WIN32
  return url.toLocalFile();
#else
  // A link that names a host is left to Qt's own conversion; the byte-keeping way below is for
  // plain local paths.
  if (!url.host().isEmpty()) return url.toLocalFile();
  // Percent codes are turned into bytes, not text, so that "%FF" reaches decodeKeepingBytes() as
  // the byte FF and becomes U+DCFF. The fully encoded path is ASCII, so toLatin1() loses nothing.
  const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  return decodeKeepingBytes(bytes.toStdString());
#endif
}

QString speltAsOnDisk(const QString& chosen) {
#ifdef _WIN32
  return chosen;  // names are UTF-16 there, and a dialog answers them whole
#else
  if (!chosen.contains(QChar::ReplacementCharacter)) return chosen;
  const std::filesystem::path wanted = toFileSystemPath(chosen);
  // A name may really hold the replacement character, so a path that exists as given is taken at
  // its word.
  if (nameTaken(wanted)) return chosen;
  // Rebuilt part by part from the root, since a folder's name may need respelling as well as the
  // file's; each part is looked up in the folder as spelt so far.
  std::filesystem::path spelt = wanted.root_path();
  for (const std::filesystem::path& part : wanted.relative_path()) {
    const QString shown = fromFileSystemPath(part);
    const auto entry = nameTaken(spelt / part) || !shown.contains(QChar::ReplacementCharacter)
                           ? std::nullopt
                           : onlyEntryShownAs(spelt, shown);
    // With no match, or more than one, the part stays as the dialog gave it, so a name for a file
    // yet to be made passes through.
    spelt /= entry.value_or(part);
  }
  return fromFileSystemPath(spelt);
#endif
}

QStringList programArguments(int argc, char* argv[]) {
#ifdef _WIN32
  static_cast<void>(argc);
  static_cast<void>(argv);
  return QCoreApplication::arguments();
#else
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << decodeKeepingBytes(argv[i]);
  return arguments;
#endif
}

QString fileBesideExecutable(const QString& name) {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

}  // namespace platform
