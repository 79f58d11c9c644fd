#pragma once

#include <cstddef>
#include <string>

#include "DictionaryDocument.h"

// What the Edit Word dialog needs of the window whose dictionary it edits.
class TWordEditHost {
 public:
  // Replaces the word as DictionaryDocument::Replace does and shows the outcome in the
  // window's list, title and status panel.
  virtual DictionaryDocument::Replacement ReplaceWord(std::size_t position,
                                                      const std::u16string& text, int priority) = 0;

 protected:
  ~TWordEditHost() = default;
};
