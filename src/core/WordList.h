// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryHeader.h"
#include "core/T9Word.h"

namespace t9 {

// The open dictionary in file order. Records live on the heap so that a
// pointer to one stays valid until that record itself is removed.
class WordList {
 public:
  const T9Word& append(std::uint16_t usage, std::u16string text);
  // Appends unless a record holds the same text: the duplicate test and the append in one
  // look-up. Returns the new record, or nullptr for a duplicate.
  const T9Word* appendIfNew(std::uint16_t usage, std::u16string text);
  void removeAt(std::size_t index);
  // Removes the records at `positions` (ascending) in one pass; the others keep their order.
  void removeEach(const std::vector<std::size_t>& positions);
  void clear();
  // Makes room for `count` records in all, so that appending them grows nothing.
  void reserve(std::size_t count);

  const T9Word& at(std::size_t index) const { return *records_.at(index); }
  std::size_t count() const { return records_.size(); }
  bool empty() const { return records_.empty(); }

  // Exact code-unit equality with any record.
  bool contains(std::u16string_view text) const;
  // Where the record of exactly this text stands; nothing when none holds it.
  std::optional<std::size_t> positionOf(std::u16string_view text) const;
  void setUsageAt(std::size_t index, std::uint16_t usage) { records_.at(index)->usage = usage; }

  void setAllUsages(std::uint16_t usage);

  // Header plus entries, in bytes.
  std::size_t imageBytes() const { return imageBytes_; }

 private:
  // The text index: open addressing with linear probing, at most half full, so that a
  // look-up allocates nothing and a word costs no node of its own. A slot holds the record's
  // position plus one (0 for an empty slot) and the upper half of its text's hash.
  struct Slot {
    std::uint32_t place = 0;
    std::uint32_t tag = 0;
  };
  struct Probe {
    std::size_t slot;
    bool found;
  };

  Probe find(std::u16string_view text, std::uint64_t hash) const;
  std::size_t emptySlot(std::uint64_t hash) const;
  const T9Word& insert(std::size_t slot, std::uint64_t hash, std::uint16_t usage,
                       std::u16string text);
  void unindex(std::size_t position);
  void reindex(std::size_t slots);
  std::size_t mask() const { return slots_.size() - 1; }

  std::vector<std::unique_ptr<T9Word>> records_;
  std::vector<Slot> slots_;
  std::size_t imageBytes_ = kHeaderBytes;
};

}  // namespace t9
