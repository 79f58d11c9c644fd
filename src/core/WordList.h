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
  const T9Word& Append(std::uint16_t usage, std::u16string text);
  // Appends unless a record holds the same text: the duplicate test and the append in one
  // look-up. Returns the new record, or nullptr for a duplicate.
  const T9Word* AppendIfNew(std::uint16_t usage, std::u16string text);
  void RemoveAt(std::size_t index);
  // Removes the records at `positions` (ascending) in one pass; the others keep their order.
  void RemoveEach(const std::vector<std::size_t>& positions);
  void Clear();
  // Makes room for `count` records in all, so that appending them grows nothing.
  void Reserve(std::size_t count);

  const T9Word& At(std::size_t index) const { return *records_.at(index); }
  std::size_t Count() const { return records_.size(); }
  bool Empty() const { return records_.empty(); }

  // Exact code-unit equality with any record.
  bool Contains(std::u16string_view text) const;
  // Where the record of exactly this text stands; nothing when none holds it.
  std::optional<std::size_t> PositionOf(std::u16string_view text) const;
  void SetUsageAt(std::size_t index, std::uint16_t usage) { records_.at(index)->Usage = usage; }

  void SetAllUsages(std::uint16_t usage);

  // Header plus entries, in bytes.
  std::size_t ImageBytes() const { return imageBytes_; }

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

  Probe Find(std::u16string_view text, std::uint64_t hash) const;
  std::size_t EmptySlot(std::uint64_t hash) const;
  const T9Word& Insert(std::size_t slot, std::uint64_t hash, std::uint16_t usage,
                       std::u16string text);
  void Unindex(std::size_t position);
  void Reindex(std::size_t slots);
  std::size_t Mask() const { return slots_.size() - 1; }

  std::vector<std::unique_ptr<T9Word>> records_;
  std::vector<Slot> slots_;
  std::size_t imageBytes_ = kHeaderBytes;
};

}  // namespace t9
