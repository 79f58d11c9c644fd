// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/T9Word.h"

// Word lists as text: UTF-8, one word per line, an optional priority after the line's last
// tab, LF or CRLF line ends, an optional byte-order mark, blank lines ignored.
namespace wordlist {

// The bytes of a line that are kept; the rest of a longer line is checked but not kept.
inline constexpr std::size_t kLongestLine = std::size_t{1} << 20;

struct Line {
  std::size_t number = 0;                  // counted from 1
  std::u16string word;                     // the line up to its last tab
  std::optional<std::u16string> priority;  // after the last tab; nothing without a tab
  bool tooLong = false;                    // longer than kLongestLine bytes
};

enum class Fault { kZeroByte, kInvalidText };

// Cuts a list into lines as its bytes arrive, in pieces of any size, keeping no more than
// the line at hand.
class ListParser {
 public:
  using LineHandler = std::function<void(const Line&)>;
  explicit ListParser(LineHandler onLine) : onLine_(std::move(onLine)) {}

  // Takes the next bytes; false at the first fault, after which it takes nothing more.
  bool feed(std::string_view bytes);
  // Ends the list, with its last line where that has no line end; false on a fault.
  bool finish();

  const std::optional<Fault>& faultMet() const { return fault_; }
  // The line of the fault, or the line at hand.
  std::size_t lineNumber() const { return number_; }

 private:
  bool take(unsigned char byte);
  bool continues(unsigned char byte);  // one more byte of valid UTF-8
  void endLine();

  LineHandler onLine_;
  std::optional<Fault> fault_;
  std::string kept_;
  bool tooLong_ = false;
  std::size_t number_ = 1;
  // UTF-8 continuation bytes still owed by the character at hand, and their bounds.
  int owed_ = 0;
  unsigned char lowest_ = 0x80;
  unsigned char highest_ = 0xBF;
};

// A line's priority, 1 to 29, from its decimal digits with spaces around them allowed;
// nothing when it is no such number.
std::optional<int> priorityOf(std::u16string_view text);

// The word as a line of a list (its text, a tab, its priority and a line end) in UTF-8;
// nothing where no line can hold it: a zero, a line break or half of a surrogate pair.
std::optional<std::string> listLineOf(const t9::T9Word& word);

}  // namespace wordlist
