// SPDX-License-Identifier: GPL-3.0-or-later
// With RAPI.DLL and SynCE's library both on the library path, the binding takes RAPI.DLL, a
// user's own choice, and leaves SynCE's unloaded.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "device/rapi/Rapi.h"

namespace {

TEST(RapiOrderTest, RapiDllComesBeforeSynce) {
  ASSERT_TRUE(ensureRapiLoaded());
  EXPECT_NE(::dlopen("RAPI.DLL", RTLD_NOW | RTLD_NOLOAD), nullptr);
  EXPECT_EQ(::dlopen("libsynce.so.0", RTLD_NOW | RTLD_NOLOAD), nullptr);
  EXPECT_TRUE(rapiOffers("CeRapiInitEx"));
}

}  // namespace
