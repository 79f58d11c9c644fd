// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QCollator;

namespace platform {

// Texts' places in a collator's order, each made once, so that sorting and searching many
// texts compare keys. The keys stand one after another in a single buffer: a key costs no
// block of its own, and comparing two reads neighbouring memory.
//
// Elsewhere than on Windows the keys are the ones Qt's collator makes and compare as those
// do: ICU's key with the collator's settings, or the UTF-8 text in the C locale. On Windows
// they are the system's byte keys, compared byte by byte: Qt's own keep such a key in a string
// of twice its length, whose unwritten half then takes part in every comparison.
class CollationKeys {
 public:
  CollationKeys();
  ~CollationKeys();
  CollationKeys(CollationKeys&&) noexcept;
  CollationKeys& operator=(CollationKeys&&) noexcept;

  // No keys, and `collator`'s settings for those to come.
  void reset(const QCollator& collator);
  void append(const QString& text);
  // Removes the keys at `indexes` (ascending); the others keep their order.
  void removeEach(const std::vector<std::size_t>& indexes);
  // The key at `index` becomes the last.
  void moveToEnd(std::size_t index);
  std::size_t count() const { return starts_.size() - 1; }

  // Below zero, zero or above zero as the text of key `first` stands before, with or after
  // that of key `second`. Most keys differ in their first bytes, which decide at once.
  int compare(std::size_t first, std::size_t second) const {
    if (heads_[first] != heads_[second]) return heads_[first] < heads_[second] ? -1 : 1;
    return compareWhole(first, second);
  }
  // The key's first bytes as a number: a smaller head is a smaller key, and only keys of
  // equal heads need Compare.
  std::uint64_t head(std::size_t index) const { return heads_[index]; }

 private:
  struct Collation;

  void appendSystemKey(const QString& text);
  // The first bytes of the last key appended, as a number that compares as they do.
  void appendHead();
  int compareWhole(std::size_t first, std::size_t second) const;

  std::unique_ptr<Collation> collation_;
  std::vector<char> bytes_;                  // every key, each ending in a zero byte
  std::vector<std::uint32_t> starts_ = {0};  // key -> its first byte; one more for the end
  std::vector<std::uint64_t> heads_;         // key -> its first eight bytes, big-endian
};

}  // namespace platform
