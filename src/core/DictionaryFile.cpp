// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DictionaryFile.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Priority.h"
#include "core/WordRules.h"

namespace t9 {

namespace {

// Turns a word list and its header into the bytes of a dictionary image and back, each value being
// 16 bits with the low byte first. On the way out, stampTotals has to run before encodeImage,
// which writes the header just as it stands. On the way in, loadDictionary pulls bytes through
// ByteReader and keeps the entries read before a cut, while holdsAllItsEntries walks the same
// layout without building words. Both directions rest on one entry shape: usage, last index, then
// the text units.
void putValue(std::vector<std::uint8_t>& image, std::size_t& offset, std::uint16_t value) {
  image[offset++] = static_cast<std::uint8_t>(value & 0xFF);
  image[offset++] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t valueAt(const char* bytes) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                    static_cast<unsigned char>(bytes[1]) << 8);
}

// Hands out the stream's bytes from blocks read ahead, so an entry costs no stream call of its
// own. The buffer holds at most one block beyond what the stream actually delivered.
class ByteReader {
 public:
  explicit ByteReader(std::istream& in) : in_(in) {}

  // Bytes read from the stream so far.
  std::size_t delivered() const { return delivered_; }

  // The next `count` bytes, valid until the next call; nullptr when the stream ends first.
  const char* take(std::size_t count) {
    // One entry can need several blocks: 65536 units take 131072 bytes, eight blocks' worth.
    while (buffer_.size() - next_ < count) {
      if (!readBlock()) return nullptr;
    }
    const char* bytes = buffer_.data() + next_;
    next_ += count;
    return bytes;
  }

 private:
  static constexpr std::size_t kBlockBytes = 16 * 1024;

  bool readBlock() {
    // Dropping the bytes already handed out moves the rest to the front, so a pointer from an
    // earlier take() is dead after this.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
    const std::size_t held = buffer_.size();
    buffer_.resize(held + kBlockBytes);
    in_.read(buffer_.data() + held, static_cast<std::streamsize>(kBlockBytes));
    const auto got = static_cast<std::size_t>(in_.gcount());
    // Cuts off the part the stream did not fill, so that its zeros are never taken for file
    // content.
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

ChecksumTotals computeChecksums(const DictionaryHeader& header, const WordList& words) {
  ChecksumTotals totals;
  std::uint64_t usageSum = 0;
  totals.checksum = std::uint64_t{header.leadValue} + header.midValue;
  for (std::size_t i = 0; i < words.count(); ++i) {
    const T9Word& word = words.at(i);
    usageSum += word.usage;
    totals.checksum += std::uint64_t{word.usage} + word.lastIndex;
    for (char16_t unit : word.text) totals.checksum += unit;
  }
  // The cast may cut the count, but the full count goes into the checksum, so more than 65535
  // words make fits() fail.
  totals.wordCount = static_cast<std::uint16_t>(words.count());
  totals.checksum += words.count();
  // The sum is divided, not each usage: 24 and 248 give 272 / 8 - 4 = 30, the priorities 1 and 29
  // together. Usages below 16 can make it negative, hence the signed type.
  totals.priorityChecksum =
      static_cast<std::int64_t>(usageSum / 8) - 2 * static_cast<std::int64_t>(words.count());
  return totals;
}

ChecksumTotals stampTotals(DictionaryHeader& header, const WordList& words) {
  const ChecksumTotals totals = computeChecksums(header, words);
  header.wordCount = totals.wordCount;
  header.checksum = static_cast<std::uint16_t>(totals.checksum);
  header.priorityChecksum = static_cast<std::uint16_t>(totals.priorityChecksum);
  return totals;
}

std::vector<std::uint8_t> encodeImage(const DictionaryHeader& header, const WordList& words) {
  // The writes below do not check offset, so imageBytes() has to match the entries exactly.
  std::vector<std::uint8_t> image(std::max(kImageBytes, words.imageBytes()), 0);
  std::size_t offset = 0;
  for (std::uint16_t value : {header.leadValue, header.checksum, header.priorityChecksum,
                              header.midValue, header.wordCount}) {
    putValue(image, offset, value);
  }
  for (std::size_t i = 0; i < words.count(); ++i) {
    const T9Word& word = words.at(i);
    putValue(image, offset, word.usage);
    putValue(image, offset, word.lastIndex);
    for (char16_t unit : word.text) putValue(image, offset, unit);
  }
  return image;
}

void loadDictionary(std::istream& in, DictionaryHeader& header, WordList& words) {
  ByteReader reader(in);
  const char* head = reader.take(kHeaderBytes);
  if (!head) return;
  header = {valueAt(&head[0]), valueAt(&head[2]), valueAt(&head[4]), valueAt(&head[6]),
            valueAt(&head[8])};
  for (unsigned entry = 0; entry < header.wordCount; ++entry) {
    const char* prefix = reader.take(4);
    if (!prefix) return;
    // Both values are copied out of prefix before the next take() makes it invalid.
    const std::uint16_t usage = valueAt(&prefix[0]);
    const std::size_t units = std::size_t{valueAt(&prefix[2])} + 1;
    const char* bytes = reader.take(2 * units);
    if (!bytes) return;
    // Room for as many entries as the bytes read so far can hold, and no more.
    words.reserve(std::min<std::size_t>(header.wordCount, reader.delivered() / entryBytes(1)));
    std::u16string text(units, u'\0');
    for (std::size_t i = 0; i < units; ++i) text[i] = static_cast<char16_t>(valueAt(&bytes[2 * i]));
    // The first of two equal texts wins, so the list can end up shorter than header.wordCount. A
    // stored usage of 100 becomes 96.
    words.appendIfNew(roundUsage(usage), std::move(text));
  }
}

bool holdsAllItsEntries(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes) return false;
  std::size_t offset = kHeaderBytes;
  for (unsigned entry = valueAt(&bytes[8]); entry > 0; --entry) {
    // offset never passes the end here, so the unsigned subtraction cannot wrap.
    if (bytes.size() - offset < 4) return false;
    offset += entryBytes(std::size_t{valueAt(&bytes[offset + 2])} + 1);
    if (offset > bytes.size()) return false;
  }
  return true;
}

}  // namespace t9
