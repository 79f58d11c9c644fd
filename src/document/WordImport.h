// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>

#include "core/T9Word.h"
#include "document/DictionaryDocument.h"
#include "document/WordListText.h"

// Words added to a dictionary from a list or from another dictionary, each under the rules of
// the window's Add, and counted.
class WordImport {
 public:
  enum class Refusal {
    kNoWord,    // nothing left once cleaned
    kNoRoom,    // the image has no room for it
    kPriority,  // the priority given is no number from 1 to 29
    kTooLong,   // the line is longer than a list's line may be
  };
  struct Counts {
    std::size_t added = 0;
    std::size_t alreadyThere = 0;
    std::size_t updated = 0;  // of those already there, given the priority of the input
    std::size_t refused = 0;
  };

  // With `update`, a word already there takes the priority that the input gives it.
  WordImport(DictionaryDocument& document, bool update) : document_(document), update_(update) {}

  // A line of a list, added as the window adds a typed word; a line without a priority gives
  // the window's usage for a new word.
  std::optional<Refusal> takeLine(const wordlist::Line& line);
  // A word of another dictionary, as loading takes it: neither cleaned nor lowered.
  std::optional<Refusal> takeWord(const t9::T9Word& word);

  const Counts& tally() const { return counts_; }
  // True once not even a word of one letter fits.
  bool full() const;

 private:
  std::optional<Refusal> count(DictionaryDocument::AddOutcome outcome, std::u16string_view word,
                               std::optional<std::uint16_t> usage);
  std::optional<Refusal> refuse(Refusal refusal);

  DictionaryDocument& document_;
  bool update_;
  Counts counts_;
};

// What the input of an import turned out to be, and where it stopped being either.
enum class InputKind { kList, kDictionary };
struct InputFault {
  enum class Kind { kZeroByte, kInvalidText } kind;
  std::size_t line = 0;  // of a list, counted from 1
};

// Reads the whole of `in` into `import`. An input whose first 4096 bytes hold a zero byte is
// a dictionary image (text never holds one, and every image does); anything else is a list.
// `onRefused` hears of every refusal with its line (or, in a dictionary, its word's place,
// counted from 1), as it happens. Answers the first fault, after which nothing more is read.
using RefusalHandler = std::function<void(InputKind, std::size_t, WordImport::Refusal)>;
std::optional<InputFault> importInput(std::istream& in, WordImport& import,
                                      const RefusalHandler& onRefused);
