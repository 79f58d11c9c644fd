// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryBytes.h"

#include "core/DictionaryFile.h"

namespace udb {

namespace {

QByteArray FromImage(const std::vector<std::uint8_t>& image) {
  return QByteArray(reinterpret_cast<const char*>(image.data()),
                    static_cast<qsizetype>(image.size()));
}

}  // namespace

QByteArray SavedImage(const std::vector<Word>& words) {
  t9::WordList list;
  for (const Word& word : words) list.Append(word.usage, word.text);
  t9::DictionaryHeader header;
  t9::StampTotals(header, list);
  return EncodedImage(header, list);
}

QByteArray EncodedImage(const t9::DictionaryHeader& header, const t9::WordList& words) {
  return FromImage(t9::EncodeImage(header, words));
}

QByteArray Value(std::uint16_t value) {
  QByteArray bytes;
  bytes.append(static_cast<char>(value & 0xFF));
  bytes.append(static_cast<char>(value >> 8));
  return bytes;
}

QByteArray Header(std::uint16_t lead, std::uint16_t mid, std::uint16_t count) {
  return Value(lead) + QByteArray(4, '\0') + Value(mid) + Value(count);
}

QByteArray Entry(std::uint16_t usage, const QString& text) {
  QByteArray bytes = Value(usage) + Value(static_cast<std::uint16_t>(text.size() - 1));
  for (QChar c : text) bytes += Value(c.unicode());
  return bytes;
}

QByteArray OracleImage(const std::vector<std::u16string>& words) {
  std::vector<Word> atPriorityOne;
  for (const std::u16string& text : words) atPriorityOne.push_back({text, 24});
  return OracleImageOf(atPriorityOne);
}

QByteArray OracleImageOf(const std::vector<Word>& words) {
  constexpr unsigned kLead = 4096, kMid = 15;
  const auto count = static_cast<unsigned>(words.size());
  unsigned checksum = kLead + kMid + count, usages = 0;
  for (const Word& word : words) {
    usages += word.usage;
    checksum += word.usage + static_cast<unsigned>(word.text.size() - 1);
    for (const char16_t unit : word.text) checksum += unit;
  }
  const unsigned priorityChecksum = usages / 8 - 2 * count;

  QByteArray image(4096, '\0');
  int offset = 0;
  auto put = [&](unsigned value) {
    image[offset++] = static_cast<char>(value & 0xFF);
    image[offset++] = static_cast<char>((value >> 8) & 0xFF);
  };
  for (const unsigned value : {kLead, checksum, priorityChecksum, kMid, count}) put(value);
  for (const Word& word : words) {
    put(word.usage);
    put(static_cast<unsigned>(word.text.size() - 1));
    for (const char16_t unit : word.text) put(unit);
  }
  return image;
}

}  // namespace udb
