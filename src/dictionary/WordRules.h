#pragma once

#include <cstddef>
#include <string>

namespace t9 {

class WordList;

// Removes spaces and the characters the phone's input method reserves: { } ¬ | ~
std::u16string CleanWord(std::u16string_view text);

// Lowers A..Z only; every other character keeps its case.
std::u16string LowerWord(std::u16string_view text);

// True when one of the reserved characters that typing must never insert.
bool IsReservedCharacter(char16_t c);

// Bytes a word of `codeUnits` UTF-16 units takes in the image.
constexpr std::size_t EntryBytes(std::size_t codeUnits) { return 4 + 2 * codeUnits; }

// True when a word whose 8-bit text is `candidateBytes` long still leaves the image below 4096.
bool FitsInDictionary(const WordList& words, std::size_t candidateBytes);

}  // namespace t9
