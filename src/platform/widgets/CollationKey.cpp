// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/CollationKey.h"

#include <QCollator>

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace platform {

#ifdef _WIN32

namespace {

// The flags that Qt's own comparison passes the system for the same settings.
DWORD SortKeyFlags(const QCollator& collator) {
  DWORD flags = LCMAP_SORTKEY;
  if (collator.caseSensitivity() == Qt::CaseInsensitive) flags |= NORM_IGNORECASE;
  if (collator.numericMode()) flags |= SORT_DIGITSASNUMBERS;
  if (collator.ignorePunctuation()) flags |= NORM_IGNORESYMBOLS;
  return flags;
}

// A locale that the system does not know gives an empty key: every text then ties.
QByteArray SystemSortKey(const QCollator& collator, const QString& text) {
  const std::wstring locale = collator.locale().bcp47Name().toStdWString();
  const auto* source = reinterpret_cast<LPCWSTR>(text.utf16());
  const auto length = static_cast<int>(text.size());
  const DWORD flags = SortKeyFlags(collator);
  // With LCMAP_SORTKEY the sizes count bytes.
  const int size =
      LCMapStringEx(locale.c_str(), flags, source, length, nullptr, 0, nullptr, nullptr, 0);
  QByteArray key(size, '\0');
  if (size > 0 &&
      LCMapStringEx(locale.c_str(), flags, source, length, reinterpret_cast<LPWSTR>(key.data()),
                    size, nullptr, nullptr, 0) != size)
    key.clear();
  return key;
}

}  // namespace

CollationKey::CollationKey(const QCollator& collator, const QString& text)
    : key_(SystemSortKey(collator, text)) {}

#else

CollationKey::CollationKey(const QCollator& collator, const QString& text)
    : key_(collator.sortKey(text)) {}

#endif

int CollationKey::Compare(const CollationKey& other) const { return key_.compare(other.key_); }

}  // namespace platform
