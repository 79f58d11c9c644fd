// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class RapiLink;

// Puts right what an interrupted send left in the phone's dictionary folder, before a
// transfer opens the dictionary: a dictionary moved aside goes back in place, and every other
// file of an interrupted replace is removed once a copy of its bytes is in the backups.
namespace phone {

struct Repair {
  enum class Outcome { kClean, kRepaired, kNotLooked, kNotPutBack };
  Outcome outcome = Outcome::kClean;
  std::u16string putBack;  // the name the dictionary came back from, or the one it sits under
  int cleared = 0;         // leftovers in the backups and removed
  int emptied = 0;         // empty leftovers, removed with nothing to copy
  int left = 0;            // leftovers that stay on the phone, not safely copied or removed
};

Repair repairInterruptedReplace(RapiLink& link, const std::u16string& folder);

}  // namespace phone
