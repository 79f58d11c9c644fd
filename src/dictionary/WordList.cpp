/*
 * Keeps the records, the count of each text and the running image size in step, so Contains and
 * ImageBytes answer without walking the list.
 */
#include "WordList.h"

#include "DictionaryHeader.h"
#include "WordRules.h"

namespace t9 {

const T9Word& WordList::Append(std::uint16_t usage, std::u16string text) {
  auto record = std::make_unique<T9Word>();
  record->Usage = usage;
  // The text must not be empty, as the last index is its length minus one: "cat" gives 2 and adds
  // 10 bytes to the image.
  record->LastIndex = static_cast<std::uint16_t>(text.size() - 1);
  record->Text = std::move(text);
  ++textCounts_[record->Text];
  imageBytes_ += EntryBytes(record->Text.size());
  records_.push_back(std::move(record));
  return *records_.back();
}

void WordList::RemoveAt(std::size_t index) {
  const T9Word& record = At(index);
  auto found = textCounts_.find(record.Text);
  // Append accepts repeated texts, so the entry goes only with the last copy.
  if (--found->second == 0) textCounts_.erase(found);
  imageBytes_ -= EntryBytes(record.Text.size());
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
}

void WordList::Clear() {
  while (!records_.empty()) records_.pop_back();
  textCounts_.clear();
  imageBytes_ = kHeaderBytes;
}

bool WordList::Contains(std::u16string_view text) const {
  return textCounts_.find(std::u16string(text)) != textCounts_.end();
}

void WordList::SetAllUsages(std::uint16_t usage) {
  for (auto& record : records_) record->Usage = usage;
}

}  // namespace t9
