/*
 * Checks the country list that pairs flag keys with names, and the lookups built on it: key to
 * index, index to key, and a country code to its English name. The tests read the game's real
 * content folder, so an edit to the shipped list can break them. Failed lookups end in the United
 * States or in index -1, with the list present or not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "src/online/geo_location.h"
#include "src/online/regional_bias_controller.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

class Countries : public RuntimeTest {
 protected:
  // The base set-up runs first, then the source tree's content folder is added, before a test asks
  // for a controller that reads the list.
  void SetUp() override {
    RuntimeTest::SetUp();
    Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
  }
};

TEST_F(Countries, TheCountryListGivesFlagsByIndexAndBack) {
  RegionalBiasController* bias = RegionalBiasController::Current();
  const auto& flags = bias->countryDatabase.countryFlag;
  ASSERT_GE(flags.size(), 30u);
  EXPECT_EQ(bias->countryDatabase.countryName.size(), flags.size());
  EXPECT_EQ(std::set<std::string>(flags.begin(), flags.end()).size(), flags.size()) << "flag keys are unique";
  EXPECT_EQ(bias->GetCountryIndex("united-states-of-america"), 0);
  // A round trip: the key's index, handed back, gives the same key. This relies on the keys being
  // unique, as checked above, since a duplicate would share its index with another entry.
  EXPECT_EQ(bias->GetRandomCountry(bias->GetCountryIndex("iceland")), "iceland");
  EXPECT_EQ(bias->GetCountryIndex("atlantis"), -1);
  EXPECT_EQ(bias->GetRandomCountry(-1), "united-states-of-america");
  EXPECT_EQ(bias->GetRandomCountry(100000), "united-states-of-america") << "past the end: the same fallback";
}

TEST_F(Countries, WithoutAListEveryLookupFallsBack) {
  Log::SetEchoToStderr(false);
  // The roots are cleared before Current() is first called in this test, so the controller has no
  // list to load. Even index 0 then gives the fallback key, while the search for that same key
  // gives -1.
  Resources::ClearContentRoots();
  RegionalBiasController* bias = RegionalBiasController::Current();
  EXPECT_EQ(bias->GetRandomCountry(0), "united-states-of-america");
  EXPECT_EQ(bias->GetCountryIndex("united-states-of-america"), -1);
  EXPECT_EQ(GeoLocation::Current()->SelectCountry(), "United States of America");
}

TEST_F(Countries, TheLookedUpCodeNamesACountryInEnglish) {
  GeoLocation* geo = GeoLocation::Current();
  EXPECT_EQ(geo->SelectCountry(), "United States of America") << "before the lookup answers";
  // Lower case "lt" still finds Lithuania, so the match ignores case; "ZZ" below matches no region
  // and falls back.
  geo->userCountry = GeoLocation::UserCountry{{"lt", ""}};
  EXPECT_EQ(geo->SelectCountry(), "Lithuania");
  geo->userCountry = GeoLocation::UserCountry{{"ZZ", ""}};
  EXPECT_EQ(geo->SelectCountry(), "United States of America");
  const auto& names = RegionalBiasController::Current()->countryDatabase.countryName;
  for (const auto& region : geo->regions)
    EXPECT_NE(std::find(names.begin(), names.end(), region.EnglishName), names.end())
        << region.Code << ": every looked-up country has a flag";
}

}  // namespace
}  // namespace slamvik::testing
