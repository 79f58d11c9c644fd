// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "document/DictionaryDocument.h"

// What the Edit Word dialog needs of the window whose dictionary it edits: the one call that
// replaces the word and shows the outcome in that window. The window hands that call in, so
// the dialog knows nothing else of it and never calls back into it by name.
class WordEditHost {
 public:
  using Replacer = std::function<DictionaryDocument::Replacement(
      std::size_t position, const std::u16string& text, int priority)>;

  explicit WordEditHost(Replacer replace) : replace_(std::move(replace)) {}

  // Replaces the word as DictionaryDocument::Replace does and shows the outcome in the
  // window's list, title and status panel.
  DictionaryDocument::Replacement replaceWord(std::size_t position, const std::u16string& text,
                                              int priority) const {
    return replace_(position, text, priority);
  }

 private:
  Replacer replace_;
};
