// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryBytes.h"

#include "core/DictionaryFile.h"

namespace udb {

namespace {

// Builds dictionary-file bytes by three routes that share no state. savedImage and encodedImage go
// through the core's encoder, whose bytes are copied here into a QByteArray. value, header and
// entry are small pieces for a test to join by hand. oracleImageOf lays out a whole image with its
// own arithmetic, and oracleImage feeds it words that all have usage 24.
QByteArray fromImage(const std::vector<std::uint8_t>& image) {
  return QByteArray(reinterpret_cast<const char*>(image.data()),
                    static_cast<qsizetype>(image.size()));
}

}  // namespace

QByteArray savedImage(const std::vector<Word>& words) {
  t9::WordList list;
  for (const Word& word : words) list.append(word.usage, word.text);
  t9::DictionaryHeader header;
  t9::stampTotals(header, list);
  return encodedImage(header, list);
}

QByteArray encodedImage(const t9::DictionaryHeader& header, const t9::WordList& words) {
  return fromImage(t9::encodeImage(header, words));
}

QByteArray value(std::uint16_t value) {
  QByteArray bytes;
  bytes.append(static_cast<char>(value & 0xFF));
  bytes.append(static_cast<char>(value >> 8));
  return bytes;
}

QByteArray header(std::uint16_t lead, std::uint16_t mid, std::uint16_t count) {
  return value(lead) + QByteArray(4, '\0') + value(mid) + value(count);
}

// The text must not be empty, since its size less one is stored: "ab" with usage 24 gives 18 00 01
// 00 61 00 62 00.
QByteArray entry(std::uint16_t usage, const QString& text) {
  QByteArray bytes = value(usage) + value(static_cast<std::uint16_t>(text.size() - 1));
  for (QChar c : text) bytes += value(c.unicode());
  return bytes;
}

QByteArray oracleImage(const std::vector<std::u16string>& words) {
  std::vector<Word> atPriorityOne;
  for (const std::u16string& text : words) atPriorityOne.push_back({text, 24});
  return oracleImageOf(atPriorityOne);
}

QByteArray oracleImageOf(const std::vector<Word>& words) {
  constexpr unsigned kLead = 4096, kMid = 15;
  const auto count = static_cast<unsigned>(words.size());
  // One word "ab" at usage 24 makes 4096 + 15 + 1, then 24 + 1 + 97 + 98, so 4332.
  unsigned checksum = kLead + kMid + count, usages = 0;
  for (const Word& word : words) {
    usages += word.usage;
    checksum += word.usage + static_cast<unsigned>(word.text.size() - 1);
    for (const char16_t unit : word.text) checksum += unit;
  }
  // The sum is divided, not each usage: two words at usage 24 give 48 / 8 - 4 = 2.
  const unsigned priorityChecksum = usages / 8 - 2 * count;

  // The words must fit: 10 bytes of header, then for each word 4 bytes and 2 more per UTF-16 unit.
  // What is left stays zero.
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
