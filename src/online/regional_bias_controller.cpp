#include "src/online/regional_bias_controller.h"

#include "engine/core/log.h"
#include "src/shell/content_json.h"

namespace slamvik {

namespace {
struct CountryList {
  std::vector<CountryDatabase::Country> Countries;
  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"Countries", &CountryList::Countries}}; }
};
}  // namespace

void RegionalBiasController::Awake() {
  if (!ClaimInstance()) return;  // a later copy, removing itself
  CountryList list;
  if (!ReadContentJson(CountriesPath, list)) {
    Log::Error(Log::Text("The country list '", CountriesPath, "' is missing or unreadable; flags fall back to ",
                         CountryDatabase::DefaultFlag));
    return;
  }
  for (const auto& c : list.Countries) countryDatabase.Add(c);
}

std::string RegionalBiasController::GetRandomCountry(int index) const {
  const auto& flags = countryDatabase.countryFlag;
  if (index < 0 || index >= static_cast<int>(flags.size())) return CountryDatabase::DefaultFlag;
  return flags[static_cast<size_t>(index)];
}

int RegionalBiasController::GetCountryIndex(std::string_view countryName) const {
  const auto& flags = countryDatabase.countryFlag;
  for (size_t k = 0; k < flags.size(); ++k)
    if (flags[k] == countryName) return static_cast<int>(k);
  return -1;
}

}  // namespace slamvik
