// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/system/FailureReason.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

namespace {

#ifdef _WIN32

// Turns a system error number into text in a chosen language. On Windows the system's own messages
// are asked for in that language, then with language 0 if that gives nothing. Elsewhere the
// English description is the search key into the C library's compiled catalogues, read from disk
// for each lookup, and is itself the answer where they hold no translation. An empty language asks
// for English on both sides, which is what englishText relies on.
std::string utf8(const wchar_t* text, int length) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// "pt_BR" as Windows names it, "pt-BR"; English where no language is given.
LANGID languageId(const std::string& language) {
  if (language.empty()) return MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
  std::wstring name(language.begin(), language.end());
  for (wchar_t& c : name)
    if (c == L'_') c = L'-';
  return LANGIDFROMLCID(LocaleNameToLCID(name.c_str(), 0));
}

// The system's message for `error` in `language`, without its line end; empty where it has none.
std::string message(int error, LANGID language) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(error), language, reinterpret_cast<wchar_t*>(&buffer), 0,
      nullptr);
  std::string text = length ? utf8(buffer, static_cast<int>(length)) : std::string();
  // The system allocated this buffer, so it is freed here once the text is copied; after a failure
  // it is still null, which LocalFree accepts.
  LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

#else

std::uint32_t word(const std::vector<char>& bytes, std::size_t at, bool swapped) {
  std::uint32_t word = 0;
  // A word that would run past the end reads as 0, so a missing or empty file fails the magic
  // number test. The copy also spares the read any alignment needs.
  if (at + 4 <= bytes.size()) std::memcpy(&word, bytes.data() + at, 4);
  return swapped ? __builtin_bswap32(word) : word;
}

// A compiled message catalogue, looked up as the C library's own gettext does, so that a
// message comes in the program's language whatever the process's locale is.
class Catalogue {
 public:
  explicit Catalogue(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(file), {});
    swapped_ = word(bytes_, 0, false) == 0xde120495;
    // swapped_ has to be settled first, since translation() reads every number through it. The
    // empty original's translation is the catalogue's header, which names the charset; another
    // charset is refused because the text is returned unconverted.
    valid_ = word(bytes_, 0, swapped_) == 0x950412de &&
             translation("").find("charset=UTF-8") != std::string::npos;
  }

  bool valid() const { return valid_; }

  // Originals are sorted by their bytes; empty where `original` has no translation.
  std::string translation(const std::string& original) const {
    std::size_t low = 0;
    std::size_t high = word(bytes_, 8, swapped_);
    while (low < high) {
      // The range left to search is low up to but not including high. With 3 entries, middle is 1;
      // if that original sorts before the wanted one, low becomes 2 and only the last entry
      // remains.
      const std::size_t middle = (low + high) / 2;
      const int order = entry(word(bytes_, 12, swapped_), middle).compare(original);
      if (order == 0) return entry(word(bytes_, 16, swapped_), middle);
      if (order < 0) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return {};
  }

 private:
  std::string entry(std::size_t table, std::size_t index) const {
    // Each table row is 8 bytes, a length and then an offset: row 2 of a table at 28 has them at
    // 44 and 48.
    const std::size_t length = word(bytes_, table + 8 * index, swapped_);
    const std::size_t offset = word(bytes_, table + 8 * index + 4, swapped_);
    // Subtracting after the offset is checked keeps the test from overflowing, as offset + length
    // could.
    if (offset > bytes_.size() || length > bytes_.size() - offset) return {};
    return std::string(bytes_.data() + offset, length);
  }

  std::vector<char> bytes_;
  bool swapped_ = false;
  bool valid_ = false;
};

// The C library's translation of `english` into `language` ("pt_BR", else "pt").
std::optional<std::string> libcTranslation(const std::string& english,
                                           const std::string& language) {
  std::vector<std::string> names{language};
  if (language.find('_') != std::string::npos)
    names.push_back(language.substr(0, language.find('_')));
  // The regional catalogue goes first; the plain language is tried when that one is unusable or
  // lacks this message.
  for (const std::string& name : names) {
    const Catalogue catalogue("/usr/share/locale/" + name + "/LC_MESSAGES/libc.mo");
    if (!catalogue.valid()) continue;
    std::string translated = catalogue.translation(english);
    if (!translated.empty()) return translated;
  }
  return std::nullopt;
}

#endif

}  // namespace

std::string systemErrorText(int error, const std::string& language) {
#ifdef _WIN32
  std::string text = message(error, languageId(language));
  return text.empty() ? message(error, 0) : text;
#else
  const char* english = strerrordesc_np(error);
  if (!english) return "Unknown error " + std::to_string(error);
  if (language.empty()) return english;
  return libcTranslation(english, language).value_or(english);
#endif
}

std::string englishText(const FailureReason& reason) {
  return reason.systemError != 0 ? systemErrorText(reason.systemError, {}) : reason.text;
}

}  // namespace platform
