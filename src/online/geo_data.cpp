/*
 * Loads the country table once at start-up and answers look-ups by code with a linear scan.
 */
#include "src/online/geo_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "src/shell/content_json.h"

namespace slamvik {

namespace {
struct Table {
  std::vector<GeoData::CountryAndContinentCode> Country_And_Continent_Codes;
  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"Country_And_Continent_Codes", &Table::Country_And_Continent_Codes}};
  }
};
}  // namespace

void GeoData::Awake() {
  if (!ClaimInstance()) return;
  Table table;
  if (ReadContentJson(TablePath, table))
    countries = std::move(table.Country_And_Continent_Codes);
  else
    Log::Error(Log::Text("The country table '", TablePath, "' is missing or unreadable; no consent rule applies"));
  // Set even when the read failed: GeoLocation's look-up waits for this flag and would otherwise
  // never go on.
  isInitialized = true;
}

// The comparison is case-sensitive, so GeoLocation upper-cases the code first. The returned
// pointer holds only while `countries` is unchanged.
const GeoData::CountryAndContinentCode* GeoData::Find(const std::string& twoLetterCode) const {
  auto it = std::find_if(countries.begin(), countries.end(), [&](const CountryAndContinentCode& row) {
    return row.Two_Letter_Country_Code == twoLetterCode;
  });
  return it == countries.end() ? nullptr : &*it;
}

}  // namespace slamvik
