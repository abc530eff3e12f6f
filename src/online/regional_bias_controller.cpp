/*
 * Answers questions about countries from a list read once in Awake. Lookups by name first turn the
 * flag key into an index with GetCountryIndex, then read the language or bias at that index. An
 * unknown key becomes -1, which the index lookups answer with their defaults, so callers need no
 * check of their own.
 */
#include "src/online/regional_bias_controller.h"

#include "engine/core/log.h"
#include "engine/culture/text_case.h"
#include "src/shell/content_json.h"

namespace slamvik {

namespace {
// The shape of the file: one object whose "Countries" field holds the list.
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
  // Each country is copied, so its language can be corrected before it is added. "English" is
  // logged as authored and stored as "english"; an empty language is logged and becomes the
  // default.
  for (auto c : list.Countries) {
    const std::string lower = Culture::ToLower(c.Language);
    if (c.Language.empty() || lower != c.Language)
      Log::Error(Log::Text(CountriesPath, ": the language of '", c.Flag, "' must be a lower-case name such as \"",
                           DefaultLanguage, "\", not \"", c.Language, "\""));
    c.Language = c.Language.empty() ? std::string(DefaultLanguage) : lower;
    countryDatabase.Add(c);
  }
}

namespace {
// Gives null for an index outside the list. The sign is tested before the cast to size_t, which
// would turn -1 into a huge number.
template <class T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

std::string RegionalBiasController::GetBiasedOppenentLanguage(std::string_view country) const {
  return GetRandomCountryLanguage(GetCountryIndex(country));
}

std::string RegionalBiasController::GetRandomCountryLanguage(int index) const {
  const std::string* language = At(countryDatabase.language, index);
  return language ? *language : DefaultLanguage;
}

float RegionalBiasController::GetRegionalBias(int index) const {
  const float* bias = At(countryDatabase.regionalBias, index);
  return bias ? *bias : DefaultRegionalBias;
}

float RegionalBiasController::GetRegionalBiasWithCountry(std::string_view country) const {
  return GetRegionalBias(GetCountryIndex(country));
}

std::string RegionalBiasController::GetRandomCountry(int index) const {
  const auto& flags = countryDatabase.countryFlag;
  if (index < 0 || index >= static_cast<int>(flags.size())) return CountryDatabase::DefaultFlag;
  return flags[static_cast<size_t>(index)];
}

// The comparison is exact, so "France" does not find "france". The index is a place in the list,
// so reordering the countries changes what a stored index means.
int RegionalBiasController::GetCountryIndex(std::string_view countryName) const {
  const auto& flags = countryDatabase.countryFlag;
  for (size_t k = 0; k < flags.size(); ++k)
    if (flags[k] == countryName) return static_cast<int>(k);
  return -1;
}

}  // namespace slamvik
