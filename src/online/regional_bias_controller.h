#pragma once
// The country list as flag keys, by index: what the profile backup stores for a user's flag.

#include <string>
#include <string_view>

#include "src/profile/country_database.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class RegionalBiasController final : public SingleInstance<RegionalBiasController, InstanceKind::Service> {
 public:
  static constexpr const char* CountriesPath = "Data/Countries.json";

  // Reads the country list from the content roots; a missing or broken list is logged and
  // leaves the list empty (every lookup then gives its fallback).
  void Awake() override;

  // The flag key at that index of the country list; "united-states-of-america"
  // for an index outside the list or without a list.
  std::string GetRandomCountry(int index) const;
  // The index of that flag key in the list; -1 when it is not there or there is no list.
  int GetCountryIndex(std::string_view countryName) const;

  CountryDatabase countryDatabase;
};

}  // namespace slamvik
