// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/CollationKeys.h"

#include <QCollator>
#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <windows.h>

#include <string>
#else
#include <unicode/ucol.h>
#endif

namespace platform {

namespace {

// Room for a key of `units` code units in most locales, as a first guess.
std::size_t keyRoom(qsizetype units) { return static_cast<std::size_t>(16 + units + units / 4); }

}  // namespace

#ifdef _WIN32

// The flags that Qt's own comparison passes the system for the same settings. A locale that
// the system does not know gives empty keys: every text then ties.
struct CollationKeys::Collation {
  explicit Collation(const QCollator& collator)
      : locale(collator.locale().bcp47Name().toStdWString()) {
    if (collator.caseSensitivity() == Qt::CaseInsensitive) flags |= NORM_IGNORECASE;
    if (collator.numericMode()) flags |= SORT_DIGITSASNUMBERS;
    if (collator.ignorePunctuation()) flags |= NORM_IGNORESYMBOLS;
  }

  std::wstring locale;
  DWORD flags = LCMAP_SORTKEY;
};

// With LCMAP_SORTKEY the sizes count bytes.
void CollationKeys::appendSystemKey(const QString& text) {
  const auto* source = reinterpret_cast<LPCWSTR>(text.utf16());
  const auto length = static_cast<int>(text.size());
  const std::size_t start = bytes_.size();
  const auto write = [&](std::size_t room) {
    bytes_.resize(start + room);
    return LCMapStringEx(collation_->locale.c_str(), collation_->flags, source, length,
                         reinterpret_cast<LPWSTR>(bytes_.data() + start), static_cast<int>(room),
                         nullptr, nullptr, 0);
  };
  int size = write(keyRoom(text.size()));
  if (size == 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
    size = write(
        static_cast<std::size_t>(LCMapStringEx(collation_->locale.c_str(), collation_->flags,
                                               source, length, nullptr, 0, nullptr, nullptr, 0)));
  }
  bytes_.resize(start + static_cast<std::size_t>(std::max(size, 0)));
}

// Byte by byte, then by length.
int CollationKeys::compareWhole(std::size_t first, std::size_t second) const {
  const std::size_t firstSize = starts_[first + 1] - starts_[first];
  const std::size_t secondSize = starts_[second + 1] - starts_[second];
  if (const int bytes = std::memcmp(bytes_.data() + starts_[first], bytes_.data() + starts_[second],
                                    std::min(firstSize, secondSize)))
    return bytes;
  return firstSize < secondSize ? -1 : (firstSize > secondSize ? 1 : 0);
}

#else

// ICU's collator with the settings that Qt gives its own for the same QCollator; none in the
// C locale, where a key is the text in UTF-8. A locale that ICU cannot open gives empty keys:
// every text then ties, as with Qt's.
struct CollationKeys::Collation {
  explicit Collation(const QCollator& collator) : c(collator.locale().language() == QLocale::C) {
    if (c) return;
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = collator.locale().bcp47Name().replace(u'-', u'_').toLatin1();
    icu = ucol_open(name.constData(), &status);
    if (U_FAILURE(status)) {
      icu = nullptr;
      return;
    }
    const auto set = [this](UColAttribute attribute, UColAttributeValue value) {
      UErrorCode ignored = U_ZERO_ERROR;
      ucol_setAttribute(icu, attribute, value, &ignored);
    };
    set(UCOL_NORMALIZATION_MODE, UCOL_ON);
    set(UCOL_STRENGTH,
        collator.caseSensitivity() == Qt::CaseSensitive ? UCOL_DEFAULT_STRENGTH : UCOL_SECONDARY);
    set(UCOL_NUMERIC_COLLATION, collator.numericMode() ? UCOL_ON : UCOL_OFF);
    set(UCOL_ALTERNATE_HANDLING, collator.ignorePunctuation() ? UCOL_SHIFTED : UCOL_NON_IGNORABLE);
  }
  ~Collation() {
    if (icu) ucol_close(icu);
  }
  Collation(const Collation&) = delete;
  Collation& operator=(const Collation&) = delete;

  bool c;
  UCollator* icu = nullptr;
};

// ICU's key ends in its zero byte; the size it answers counts it.
void CollationKeys::appendSystemKey(const QString& text) {
  const auto* source = reinterpret_cast<const UChar*>(text.utf16());
  const auto length = static_cast<std::int32_t>(text.size());
  const std::size_t start = bytes_.size();
  const auto write = [&](std::size_t room) {
    bytes_.resize(start + room);
    return ucol_getSortKey(collation_->icu, source, length,
                           reinterpret_cast<std::uint8_t*>(bytes_.data() + start),
                           static_cast<std::int32_t>(room));
  };
  const std::size_t room = keyRoom(text.size());
  std::int32_t size = collation_->icu ? write(room) : 0;
  if (static_cast<std::size_t>(size) > room) size = write(static_cast<std::size_t>(size));
  bytes_.resize(start + static_cast<std::size_t>(size));
  if (size == 0) bytes_.push_back('\0');
}

// As Qt compares its keys: as C strings, up to the first zero byte. Equal heads that hold
// that byte are equal keys.
int CollationKeys::compareWhole(std::size_t first, std::size_t second) const {
  constexpr std::size_t kHeadBytes = sizeof(std::uint64_t);
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  const std::uint64_t head = heads_[first];
  if (((head - kOnes) & ~head & (kOnes << 7)) != 0) return 0;  // a zero byte: the key ended
  return std::strcmp(bytes_.data() + starts_[first] + kHeadBytes,
                     bytes_.data() + starts_[second] + kHeadBytes);
}

#endif

CollationKeys::CollationKeys() = default;
CollationKeys::~CollationKeys() = default;
CollationKeys::CollationKeys(CollationKeys&&) noexcept = default;
CollationKeys& CollationKeys::operator=(CollationKeys&&) noexcept = default;

void CollationKeys::reset(const QCollator& collator) {
  collation_ = std::make_unique<Collation>(collator);
  bytes_.clear();
  starts_.assign(1, 0);
  heads_.clear();
}

// The bytes of the key up to eight, then zeros. Where a key compares as a C string, the
// bytes after its first zero byte are not part of it.
void CollationKeys::appendHead() {
  const std::size_t start = starts_[count() - 1];
  const std::size_t size = starts_[count()] - start;
  std::uint64_t head = 0;
  bool ended = false;
  for (std::size_t i = 0; i < sizeof head; ++i) {
    const auto byte = i < size && !ended ? static_cast<unsigned char>(bytes_[start + i]) : 0u;
#ifndef _WIN32
    ended = ended || byte == 0;
#endif
    head = head << 8 | byte;
  }
  heads_.push_back(head);
}

void CollationKeys::append(const QString& text) {
#ifdef _WIN32
  appendSystemKey(text);
#else
  if (collation_->c) {
    const QByteArray utf8 = text.toUtf8();
    bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
    bytes_.push_back('\0');
  } else {
    appendSystemKey(text);
  }
#endif
  starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  appendHead();
}

void CollationKeys::removeEach(const std::vector<std::size_t>& indexes) {
  auto next = indexes.begin();
  std::size_t kept = 0;   // keys kept so far
  std::size_t write = 0;  // where the next kept key's bytes go
  for (std::size_t index = 0; index < count(); ++index) {
    if (next != indexes.end() && *next == index) {
      ++next;
      continue;
    }
    const std::size_t size = starts_[index + 1] - starts_[index];
    std::memmove(bytes_.data() + write, bytes_.data() + starts_[index], size);
    starts_[kept] = static_cast<std::uint32_t>(write);
    heads_[kept] = heads_[index];
    write += size;
    ++kept;
  }
  starts_[kept] = static_cast<std::uint32_t>(write);
  starts_.resize(kept + 1);
  bytes_.resize(write);
  heads_.resize(kept);
}

void CollationKeys::moveToEnd(std::size_t index) {
  const std::size_t start = starts_[index];
  const std::size_t size = starts_[index + 1] - start;
  std::rotate(bytes_.begin() + static_cast<std::ptrdiff_t>(start),
              bytes_.begin() + static_cast<std::ptrdiff_t>(start + size), bytes_.end());
  for (std::size_t later = index; later + 1 < count(); ++later)
    starts_[later] = static_cast<std::uint32_t>(starts_[later + 1] - size);
  starts_[count() - 1] = static_cast<std::uint32_t>(bytes_.size() - size);
  std::rotate(heads_.begin() + static_cast<std::ptrdiff_t>(index),
              heads_.begin() + static_cast<std::ptrdiff_t>(index) + 1, heads_.end());
}

}  // namespace platform
