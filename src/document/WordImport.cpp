// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/WordImport.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

#include "core/DictionaryFile.h"
#include "core/Priority.h"
#include "core/WordList.h"

namespace {

using AddOutcome = DictionaryDocument::AddOutcome;
using Refusal = WordImport::Refusal;

// Bytes looked at to tell a dictionary from a list: a whole image.
constexpr std::size_t kTellingBytes = 4096;
// A dictionary of the most words a header declares, with room to spare; a longer input with
// zero bytes is neither.
constexpr std::size_t kLongestDictionary = std::size_t{16} << 20;

// An input that ends early is no error here: gcount() tells how many bytes came, and the string is
// cut to them, down to an empty one at the end of the stream.
std::string readUpTo(std::istream& in, std::size_t count) {
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::optional<InputFault> importDictionary(std::istream& in, std::string bytes, WordImport& import,
                                           const RefusalHandler& onRefused) {
  // Asks for one byte more than the limit, so a size past kLongestDictionary proves the input too
  // long without reading it all. `bytes` holds at most kTellingBytes here, so the subtraction
  // cannot wrap.
  bytes += readUpTo(in, kLongestDictionary + 1 - bytes.size());
  if (bytes.size() > kLongestDictionary || !t9::holdsAllItsEntries(bytes)) {
    const auto before = bytes.begin() + static_cast<std::ptrdiff_t>(bytes.find('\0'));
    return InputFault{InputFault::Kind::kZeroByte,
                      1 + static_cast<std::size_t>(std::count(bytes.begin(), before, '\n'))};
  }
  std::istringstream image(std::move(bytes));
  t9::DictionaryHeader header;
  t9::WordList words;
  t9::loadDictionary(image, header, words);
  for (std::size_t i = 0; i < words.count(); ++i) {
    if (auto refusal = import.takeWord(words.at(i)))
      onRefused(InputKind::kDictionary, i + 1, *refusal);
  }
  return std::nullopt;
}

std::optional<InputFault> importList(std::istream& in, const std::string& start, WordImport& import,
                                     const RefusalHandler& onRefused) {
  // The handler runs inside feed() and finish(), so refusals are told in the order of the lines,
  // and words taken before a fault stay in the document.
  wordlist::ListParser parser([&](const wordlist::Line& line) {
    if (auto refusal = import.takeLine(line)) onRefused(InputKind::kList, line.number, *refusal);
  });
  std::array<char, 65536> block{};
  // These bytes have already left the stream, so they must go to the parser before the rest.
  bool fed = parser.feed(start);
  // The read that meets the end makes `in` false, but its last, shorter piece is still fed before
  // the loop tests `in` again.
  while (fed && in) {
    in.read(block.data(), block.size());
    fed = parser.feed({block.data(), static_cast<std::size_t>(in.gcount())});
  }
  if (fed && parser.finish()) return std::nullopt;
  const bool zero = parser.faultMet() == wordlist::Fault::kZeroByte;
  return InputFault{zero ? InputFault::Kind::kZeroByte : InputFault::Kind::kInvalidText,
                    parser.lineNumber()};
}

}  // namespace

std::optional<Refusal> WordImport::takeLine(const wordlist::Line& line) {
  // Stays empty for a line without a priority, so that count() can tell "none given" from the base
  // usage and leaves a word already there as it is.
  std::optional<std::uint16_t> usage;
  if (line.priority) {
    const std::optional<int> priority = wordlist::priorityOf(*line.priority);
    if (!priority) return refuse(Refusal::kPriority);
    usage = t9::usageOfPriority(*priority);
  }
  if (line.tooLong) return refuse(Refusal::kTooLong);
  const AddOutcome outcome = document_.add(line.word, usage.value_or(t9::kBaseUsage));
  // The word goes on in the form that addedForm() gives, since count() passes it to setUsageOf()
  // to find the word.
  return count(outcome, DictionaryDocument::addedForm(line.word), usage);
}

std::optional<Refusal> WordImport::takeWord(const t9::T9Word& word) {
  return count(document_.addAsIs(word.text, word.usage), word.text, word.usage);
}

bool WordImport::full() const { return !document_.fits(u"a"); }

std::optional<Refusal> WordImport::count(AddOutcome outcome, std::u16string_view word,
                                         std::optional<std::uint16_t> usage) {
  switch (outcome) {
    case AddOutcome::kAdded:
      ++counts_.added;
      return std::nullopt;
    case AddOutcome::kDuplicate:
      ++counts_.alreadyThere;
      // An updated word counts in alreadyThere as well, so `updated` is a part of that number and
      // not a fourth outcome beside added, alreadyThere and refused.
      if (update_ && usage && document_.setUsageOf(word, *usage)) ++counts_.updated;
      return std::nullopt;
    case AddOutcome::kNoRoom:
      return refuse(Refusal::kNoRoom);
    case AddOutcome::kEmptyText:
    case AddOutcome::kNothingLeft:
      break;
  }
  return refuse(Refusal::kNoWord);
}

std::optional<Refusal> WordImport::refuse(Refusal refusal) {
  ++counts_.refused;
  return refusal;
}

std::optional<InputFault> importInput(std::istream& in, WordImport& import,
                                      const RefusalHandler& onRefused) {
  // The stream is not rewound after this look, so both branches are handed `start` along with
  // `in`.
  std::string start = readUpTo(in, kTellingBytes);
  if (start.find('\0') != std::string::npos)
    return importDictionary(in, std::move(start), import, onRefused);
  return importList(in, start, import, onRefused);
}
