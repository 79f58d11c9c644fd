/*
 * Converts between the dictionary's byte image and the in-memory header and word list. Loading
 * reads five header values, then entries until the header's count is reached or the stream runs
 * short. Encoding writes the header fields as they stand, so StampTotals has to run first if the
 * words have changed.
 */
#include "DictionaryFile.h"

#include <array>
#include <cerrno>
#include <system_error>

#include "FileError.h"
#include "Priority.h"

namespace t9 {

namespace {

void PutValue(std::vector<std::uint8_t>& image, std::size_t& offset, std::uint16_t value) {
  image[offset++] = static_cast<std::uint8_t>(value & 0xFF);
  image[offset++] = static_cast<std::uint8_t>(value >> 8);
}

// The unsigned casts stop a byte of 0x80 or above from being sign-extended into the high half:
// bytes 34 92 give 0x9234.
std::uint16_t ValueAt(const char* bytes) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                    static_cast<unsigned char>(bytes[1]) << 8);
}

bool ReadExactly(std::istream& in, char* buffer, std::size_t count) {
  in.read(buffer, static_cast<std::streamsize>(count));
  return static_cast<std::size_t>(in.gcount()) == count;
}

bool ReadHeader(std::istream& in, DictionaryHeader& header) {
  std::array<char, kHeaderBytes> bytes{};
  if (!ReadExactly(in, bytes.data(), bytes.size())) return false;
  header = {ValueAt(&bytes[0]), ValueAt(&bytes[2]), ValueAt(&bytes[4]), ValueAt(&bytes[6]),
            ValueAt(&bytes[8])};
  return true;
}

// Reads `units` code units in bounded chunks, so a text that claims more than the
// file holds never costs more memory than the bytes that were there.
bool ReadText(std::istream& in, std::size_t units, std::u16string& text) {
  // A text of 5000 units arrives in chunks of 2048, 2048 and 904.
  constexpr std::size_t kChunkUnits = 2048;
  std::array<char, kChunkUnits * 2> chunk{};
  text.clear();
  while (text.size() < units) {
    const std::size_t take = std::min(kChunkUnits, units - text.size());
    if (!ReadExactly(in, chunk.data(), take * 2)) return false;
    for (std::size_t i = 0; i < take; ++i)
      text.push_back(static_cast<char16_t>(ValueAt(&chunk[2 * i])));
  }
  return true;
}

[[noreturn]] void ThrowOpenError(const std::filesystem::path& path, int reason) {
  throw FileError("Cannot open file \"" + path.string() + "\". " +
                  std::error_code(reason, std::generic_category()).message());
}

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
  // The division applies to the summed usage, not to each word: usages 12 and 12 give 24 / 8 - 2 *
  // 2 = -1, so the figure has to be signed.
  totals.priorityChecksum =
      static_cast<std::int64_t>(usageSum / 8) - 2 * static_cast<std::int64_t>(words.Count());
  return totals;
}

// The header takes only the low 16 bits of both checksums; the caller gets the unnarrowed totals
// back.
ChecksumTotals StampTotals(DictionaryHeader& header, const WordList& words) {
  const ChecksumTotals totals = ComputeChecksums(header, words);
  header.WordCount = totals.wordCount;
  header.Checksum = static_cast<std::uint16_t>(totals.checksum);
  header.PriorityChecksum = static_cast<std::uint16_t>(totals.priorityChecksum);
  return totals;
}

std::vector<std::uint8_t> EncodeImage(const DictionaryHeader& header, const WordList& words) {
  // Bytes after the last entry stay zero. PutValue checks no bounds, so this size has to cover
  // every entry.
  std::vector<std::uint8_t> image(std::max(kImageBytes, words.ImageBytes()), 0);
  std::size_t offset = 0;
  // Same field order as ReadHeader.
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

// A stream that ends early raises no error here: entries read in full stay in the list and a
// cut-off one is dropped. Words are added to what the list already holds.
void LoadDictionary(std::istream& in, DictionaryHeader& header, WordList& words) {
  if (!ReadHeader(in, header)) return;
  std::array<char, 4> prefix{};
  std::u16string text;
  for (unsigned entry = 0; entry < header.WordCount; ++entry) {
    if (!ReadExactly(in, prefix.data(), prefix.size())) return;
    const std::uint16_t usage = ValueAt(&prefix[0]);
    // The file stores the index of the last unit, so 2 means three units and a text has at least
    // one.
    const std::size_t units = std::size_t{ValueAt(&prefix[2])} + 1;
    if (!ReadText(in, units, text)) return;
    // Skipped duplicates leave the list shorter than header.WordCount until StampTotals runs.
    if (!words.Contains(text)) words.Append(RoundUsage(usage), text);
  }
}

std::ifstream OpenDictionaryFile(const std::filesystem::path& path) {
  std::error_code ignored;
  // A folder opens as a stream on some systems but never reads.
  if (std::filesystem::is_directory(path, ignored)) ThrowOpenError(path, EISDIR);
  // Cleared so that a leftover errno is not reported as the reason; ENOENT stands in when the open
  // sets none.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) ThrowOpenError(path, errno != 0 ? errno : ENOENT);
  return in;
}

}  // namespace t9
