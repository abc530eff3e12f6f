#pragma once
// Country questions over the country list: flag keys by index (what the profile backup stores
// for a user's flag), each country's language for opponent names, and how likely an opponent
// of a user from there comes from the same country.

#include <string>
#include <string_view>

#include "src/profile/country_database.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class RegionalBiasController final : public SingleInstance<RegionalBiasController, InstanceKind::Service> {
 public:
  static constexpr const char* CountriesPath = "Data/Countries.json";

  static constexpr const char* DefaultLanguage = "english";
  static constexpr float DefaultRegionalBias = 0.5f;

  // Reads the country list from the content roots; a missing or broken list is logged and
  // leaves the list empty (every lookup then gives its fallback). A language must be a lower-
  // case name the name generators know ("english"); another spelling is logged and lower-cased.
  void Awake() override;

  // The language of the first country whose flag key is `country`; "english" otherwise.
  std::string GetBiasedOppenentLanguage(std::string_view country) const;
  // The language at that index; "english" outside the list or without one.
  std::string GetRandomCountryLanguage(int index) const;
  // The bias at that index; 0.5 outside the list or without one.
  float GetRegionalBias(int index) const;
  // The bias of the first country whose flag key is `country`; 0.5 otherwise.
  float GetRegionalBiasWithCountry(std::string_view country) const;

  // The flag key at that index of the country list; "united-states-of-america"
  // for an index outside the list or without a list.
  std::string GetRandomCountry(int index) const;
  // The index of that flag key in the list; -1 when it is not there or there is no list.
  int GetCountryIndex(std::string_view countryName) const;

  CountryDatabase countryDatabase;
};

}  // namespace slamvik
