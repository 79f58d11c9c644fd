#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "DictionaryHeader.h"
#include "T9Word.h"

namespace t9 {

// The open dictionary in file order. Records live on the heap so that a
// pointer to one stays valid until that record itself is removed.
class WordList {
 public:
  const T9Word& Append(std::uint16_t usage, std::u16string text);
  void RemoveAt(std::size_t index);
  void Clear();

  const T9Word& At(std::size_t index) const { return *records_.at(index); }
  std::size_t Count() const { return records_.size(); }
  bool Empty() const { return records_.empty(); }

  // Exact code-unit equality with any record.
  bool Contains(std::u16string_view text) const;

  void SetAllUsages(std::uint16_t usage);

  // Header plus entries, in bytes.
  std::size_t ImageBytes() const { return imageBytes_; }

 private:
  std::vector<std::unique_ptr<T9Word>> records_;
  std::unordered_map<std::u16string, std::size_t> textCounts_;
  std::size_t imageBytes_ = kHeaderBytes;
};

}  // namespace t9
