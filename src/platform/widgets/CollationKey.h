// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#ifdef _WIN32
#include <QByteArray>
#else
#include <QCollatorSortKey>
#endif

class QCollator;

namespace platform {

// A text's place in a collator's order, made once so that sorting many texts compares keys.
// Qt's own keys serve where they are sound. On Windows without ICU they are not: Qt keeps the
// system's byte key in a string of twice its length, whose unwritten half then takes part in
// every comparison, and compares the bytes two at a time. There the key comes from the system.
class CollationKey {
 public:
  CollationKey(const QCollator& collator, const QString& text);

  // Below zero, zero or above zero as this text stands before, with or after the other.
  int Compare(const CollationKey& other) const;

 private:
#ifdef _WIN32
  QByteArray key_;
#else
  QCollatorSortKey key_;
#endif
};

}  // namespace platform
