// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every way the window tests build the bytes of a dictionary file, in one place.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryHeader.h"
#include "core/WordList.h"

namespace udb {

struct Word {
  std::u16string text;
  std::uint16_t usage;
};

// The image the program saves for these words in a fresh window: the core's encoding, with
// the count and both checksums stamped (low 16 bits where they overflow).
QByteArray savedImage(const std::vector<Word>& words);

// The core's encoding of this header and list exactly as they are.
QByteArray encodedImage(const t9::DictionaryHeader& header, const t9::WordList& words);

// Hand-made pieces, for files that no save writes: one little-endian value; a header with
// both checksums zero; one entry (usage, LastIndex, text).
QByteArray value(std::uint16_t value);
QByteArray header(std::uint16_t lead, std::uint16_t mid, std::uint16_t count);
QByteArray entry(std::uint16_t usage, const QString& text);

// THE ORACLE: a 4096-byte image of these words at priority 1, with both checksums, as a save
// of them in a fresh window writes it. Written from the file layout alone and sharing no code
// with the core, so that a fault in the core's encoder cannot hide from the tests that
// compare saved files against it.
QByteArray oracleImage(const std::vector<std::u16string>& words);
// The same, for words with usages of their own.
QByteArray oracleImageOf(const std::vector<Word>& words);

}  // namespace udb
