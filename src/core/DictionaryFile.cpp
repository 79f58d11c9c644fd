// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DictionaryFile.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Priority.h"
#include "core/WordRules.h"

namespace t9 {

namespace {

void PutValue(std::vector<std::uint8_t>& image, std::size_t& offset, std::uint16_t value) {
  image[offset++] = static_cast<std::uint8_t>(value & 0xFF);
  image[offset++] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t ValueAt(const char* bytes) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                    static_cast<unsigned char>(bytes[1]) << 8);
}

// Hands out the stream's bytes from blocks read ahead, so an entry costs no stream call of its
// own. The buffer holds at most one block beyond what the stream actually delivered.
class ByteReader {
 public:
  explicit ByteReader(std::istream& in) : in_(in) {}

  // Bytes read from the stream so far.
  std::size_t Delivered() const { return delivered_; }

  // The next `count` bytes, valid until the next call; nullptr when the stream ends first.
  const char* Take(std::size_t count) {
    while (buffer_.size() - next_ < count) {
      if (!ReadBlock()) return nullptr;
    }
    const char* bytes = buffer_.data() + next_;
    next_ += count;
    return bytes;
  }

 private:
  static constexpr std::size_t kBlockBytes = 16 * 1024;

  bool ReadBlock() {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
    const std::size_t held = buffer_.size();
    buffer_.resize(held + kBlockBytes);
    in_.read(buffer_.data() + held, static_cast<std::streamsize>(kBlockBytes));
    const auto got = static_cast<std::size_t>(in_.gcount());
    buffer_.resize(held + got);
    delivered_ += got;
    return got > 0;
  }

  std::istream& in_;
  std::vector<char> buffer_;
  std::size_t next_ = 0;
  std::size_t delivered_ = 0;
};

}  // namespace

ChecksumTotals ComputeChecksums(const DictionaryHeader& header, const WordList& words) {
  ChecksumTotals totals;
  std::uint64_t usageSum = 0;
  totals.checksum = std::uint64_t{header.LeadValue} + header.MidValue;
  for (std::size_t i = 0; i < words.Count(); ++i) {
    const T9Word& word = words.At(i);
    usageSum += word.Usage;
    totals.checksum += std::uint64_t{word.Usage} + word.LastIndex;
    for (char16_t unit : word.Text) totals.checksum += unit;
  }
  totals.wordCount = static_cast<std::uint16_t>(words.Count());
  totals.checksum += words.Count();
  totals.priorityChecksum =
      static_cast<std::int64_t>(usageSum / 8) - 2 * static_cast<std::int64_t>(words.Count());
  return totals;
}

ChecksumTotals StampTotals(DictionaryHeader& header, const WordList& words) {
  const ChecksumTotals totals = ComputeChecksums(header, words);
  header.WordCount = totals.wordCount;
  header.Checksum = static_cast<std::uint16_t>(totals.checksum);
  header.PriorityChecksum = static_cast<std::uint16_t>(totals.priorityChecksum);
  return totals;
}

std::vector<std::uint8_t> EncodeImage(const DictionaryHeader& header, const WordList& words) {
  std::vector<std::uint8_t> image(std::max(kImageBytes, words.ImageBytes()), 0);
  std::size_t offset = 0;
  for (std::uint16_t value : {header.LeadValue, header.Checksum, header.PriorityChecksum,
                              header.MidValue, header.WordCount}) {
    PutValue(image, offset, value);
  }
  for (std::size_t i = 0; i < words.Count(); ++i) {
    const T9Word& word = words.At(i);
    PutValue(image, offset, word.Usage);
    PutValue(image, offset, word.LastIndex);
    for (char16_t unit : word.Text) PutValue(image, offset, unit);
  }
  return image;
}

void LoadDictionary(std::istream& in, DictionaryHeader& header, WordList& words) {
  ByteReader reader(in);
  const char* head = reader.Take(kHeaderBytes);
  if (!head) return;
  header = {ValueAt(&head[0]), ValueAt(&head[2]), ValueAt(&head[4]), ValueAt(&head[6]),
            ValueAt(&head[8])};
  for (unsigned entry = 0; entry < header.WordCount; ++entry) {
    const char* prefix = reader.Take(4);
    if (!prefix) return;
    const std::uint16_t usage = ValueAt(&prefix[0]);
    const std::size_t units = std::size_t{ValueAt(&prefix[2])} + 1;
    const char* bytes = reader.Take(2 * units);
    if (!bytes) return;
    // Room for as many entries as the bytes read so far can hold, and no more.
    words.Reserve(std::min<std::size_t>(header.WordCount, reader.Delivered() / EntryBytes(1)));
    std::u16string text(units, u'\0');
    for (std::size_t i = 0; i < units; ++i) text[i] = static_cast<char16_t>(ValueAt(&bytes[2 * i]));
    words.AppendIfNew(RoundUsage(usage), std::move(text));
  }
}

bool HoldsAllItsEntries(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes) return false;
  std::size_t offset = kHeaderBytes;
  for (unsigned entry = ValueAt(&bytes[8]); entry > 0; --entry) {
    if (bytes.size() - offset < 4) return false;
    offset += EntryBytes(std::size_t{ValueAt(&bytes[offset + 2])} + 1);
    if (offset > bytes.size()) return false;
  }
  return true;
}

}  // namespace t9
