// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/files/StampedCopies.h"

namespace {

// Runs a table of file names through platform::readStampedName and checks whether each is accepted
// and, if so, how it splits into family, stamp and number.
struct NameCase {
  const char* name;
  bool stamped;
  const char* family;
  // Compared as text, so leading zeros count: "000042" must not come back as "42". Empty when the
  // name ends at the stamp.
  const char* number;
};

class StampedNameTest : public ::testing::TestWithParam<NameCase> {};

// Names of the copies' own form are taken apart; anything else is no copy of ours.
TEST_P(StampedNameTest, TakesApartOnlyTheCopiesOwnForm) {
  const NameCase& c = GetParam();
  const std::optional<platform::StampedName> read =
      platform::readStampedName(QString::fromUtf8(c.name));
  ASSERT_EQ(read.has_value(), c.stamped) << c.name;
  // A rightly refused name passes the assertion above yet holds no value to dereference.
  if (!read) return;
  EXPECT_EQ(read->family.toStdString(), c.family);
  // Not a field of the case, so every accepted row must carry this very stamp.
  EXPECT_EQ(read->stamp.toStdString(), "2026-12-21_14-05-09-123");
  EXPECT_EQ(read->number.toStdString(), c.number);
}

// Each refused row breaks one part: empty family, missing or non-digit milliseconds, upper-case
// extension, extra suffix, no hyphen before the stamp.
INSTANTIATE_TEST_SUITE_P(
    Names, StampedNameTest,
    ::testing::Values(NameCase{"mst9-2026-12-21_14-05-09-123-000042.udb", true, "mst9", "000042"},
                      NameCase{"mst9-2026-12-21_14-05-09-123.udb", true, "mst9", ""},
                      NameCase{"mst9-2026-12-21_14-05-09-123-1.udb", true, "mst9", "1"},
                      NameCase{"a-b-2026-12-21_14-05-09-123.udb", true, "a-b", ""},
                      NameCase{"-2026-12-21_14-05-09-123.udb", false, "", ""},
                      NameCase{"mst9-2026-12-21_14-05-09.udb", false, "", ""},
                      NameCase{"mst9-2026-12-21_14-05-09-12x.udb", false, "", ""},
                      NameCase{"mst9-2026-12-21_14-05-09-123.UDB", false, "", ""},
                      NameCase{"mst9-2026-12-21_14-05-09-123.udb.bak", false, "", ""},
                      NameCase{"mst92026-12-21_14-05-09-123.udb", false, "", ""}));

}  // namespace
