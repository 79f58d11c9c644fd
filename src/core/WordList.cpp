// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/WordList.h"

#include <algorithm>
#include <bit>

#include "core/DictionaryHeader.h"
#include "core/WordRules.h"

namespace t9 {

namespace {

// Enough for the fullest 4096-byte dictionary without growing.
constexpr std::size_t kFirstSlots = 2048;

// Words are short: a multiply per code unit, then a mix, as the low bits choose the slot and
// the high bits are kept as the slot's tag.
std::uint64_t hashOf(std::u16string_view text) {
  std::uint64_t hash = text.size();
  for (char16_t unit : text) hash = (hash ^ unit) * 0x100000001B3ULL;
  hash ^= hash >> 32;
  hash *= 0x9E3779B97F4A7C15ULL;
  return hash ^ (hash >> 29);
}

std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

const T9Word& WordList::append(std::uint16_t usage, std::u16string text) {
  reserve(records_.size() + 1);
  const std::uint64_t hash = hashOf(text);
  return insert(emptySlot(hash), hash, usage, std::move(text));
}

const T9Word* WordList::appendIfNew(std::uint16_t usage, std::u16string text) {
  reserve(records_.size() + 1);
  const std::uint64_t hash = hashOf(text);
  const Probe probe = find(text, hash);
  return probe.found ? nullptr : &insert(probe.slot, hash, usage, std::move(text));
}

const T9Word& WordList::insert(std::size_t slot, std::uint64_t hash, std::uint16_t usage,
                               std::u16string text) {
  auto record = std::make_unique<T9Word>();
  record->usage = usage;
  record->lastIndex = static_cast<std::uint16_t>(text.size() - 1);
  record->text = std::move(text);
  imageBytes_ += entryBytes(record->text.size());
  records_.push_back(std::move(record));
  slots_[slot] = {static_cast<std::uint32_t>(records_.size()), tagOf(hash)};
  return *records_.back();
}

void WordList::removeAt(std::size_t index) {
  const T9Word& record = at(index);
  unindex(index);
  imageBytes_ -= entryBytes(record.text.size());
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
  // The records after it moved up by one.
  const auto removed = static_cast<std::uint32_t>(index + 1);
  for (Slot& slot : slots_) slot.place -= slot.place > removed ? 1 : 0;
}

void WordList::removeEach(const std::vector<std::size_t>& positions) {
  auto next = positions.begin();
  std::size_t kept = 0;
  for (std::size_t position = 0; position < records_.size(); ++position) {
    if (next != positions.end() && *next == position) {
      while (next != positions.end() && *next == position) ++next;
      imageBytes_ -= entryBytes(records_[position]->text.size());
      records_[position].reset();
    } else {
      if (kept != position) records_[kept] = std::move(records_[position]);
      ++kept;
    }
  }
  records_.resize(kept);
  reindex(slots_.size());
}

void WordList::clear() {
  while (!records_.empty()) records_.pop_back();
  // An emptied list holds no memory for the words it had.
  records_.shrink_to_fit();
  slots_ = std::vector<Slot>();
  imageBytes_ = kHeaderBytes;
}

void WordList::setAllUsages(std::uint16_t usage) {
  for (auto& record : records_) record->usage = usage;
}

void WordList::reserve(std::size_t count) {
  if (2 * count > slots_.size()) reindex(std::max(kFirstSlots, std::bit_ceil(2 * count)));
}

bool WordList::contains(std::u16string_view text) const {
  return !slots_.empty() && find(text, hashOf(text)).found;
}

std::optional<std::size_t> WordList::positionOf(std::u16string_view text) const {
  if (slots_.empty()) return std::nullopt;
  const Probe probe = find(text, hashOf(text));
  if (!probe.found) return std::nullopt;
  return slots_[probe.slot].place - 1;
}

WordList::Probe WordList::find(std::u16string_view text, std::uint64_t hash) const {
  const std::uint32_t tag = tagOf(hash);
  std::size_t slot = hash & mask();
  for (; slots_[slot].place != 0; slot = (slot + 1) & mask()) {
    if (slots_[slot].tag == tag && records_[slots_[slot].place - 1]->text == text)
      return {slot, true};
  }
  return {slot, false};
}

std::size_t WordList::emptySlot(std::uint64_t hash) const {
  std::size_t slot = hash & mask();
  while (slots_[slot].place != 0) slot = (slot + 1) & mask();
  return slot;
}

// Empties the record's slot, then moves up each later slot of the run whose home the hole
// lies on the way to, so that every look-up still finds what it looks for.
void WordList::unindex(std::size_t position) {
  const std::uint64_t hash = hashOf(records_[position]->text);
  std::size_t hole = hash & mask();
  while (slots_[hole].place != position + 1) hole = (hole + 1) & mask();
  for (std::size_t i = (hole + 1) & mask(); slots_[i].place != 0; i = (i + 1) & mask()) {
    const std::size_t home = hashOf(records_[slots_[i].place - 1]->text) & mask();
    if (((i - home) & mask()) >= ((i - hole) & mask())) {
      slots_[hole] = slots_[i];
      hole = i;
    }
  }
  slots_[hole] = {};
}

void WordList::reindex(std::size_t slots) {
  slots_.assign(slots, Slot{});
  for (std::size_t position = 0; position < records_.size(); ++position) {
    const std::uint64_t hash = hashOf(records_[position]->text);
    slots_[emptySlot(hash)] = {static_cast<std::uint32_t>(position + 1), tagOf(hash)};
  }
}

}  // namespace t9
