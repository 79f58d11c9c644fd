// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace t9 {

class WordList;

// Removes spaces and the characters the phone's input method reserves: { } ¬ | ~
std::u16string cleanWord(std::u16string_view text);

// Lowers A..Z only; every other character keeps its case.
std::u16string lowerWord(std::u16string_view text);

// True when one of the reserved characters that typing must never insert.
bool isReservedCharacter(char16_t c);

// Bytes a word of `codeUnits` UTF-16 units takes in the image.
constexpr std::size_t entryBytes(std::size_t codeUnits) { return 4 + 2 * codeUnits; }

// True when the candidate word still leaves the image below 4096 bytes. It is measured as the
// image stores it, two bytes per UTF-16 code unit, so every script counts alike.
bool fitsInDictionary(const WordList& words, std::u16string_view candidate);

}  // namespace t9
