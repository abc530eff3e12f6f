#pragma once
// The table of countries and continents the consent rules need (Data/CountryAndContinentCodes
// .json, the public ISO 3166-1 list with continent codes). Eight countries have two rows;
// lookups take the first. A table that is missing or broken is logged and left empty, and
// the rules then decide nothing.

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json_record.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class GeoData final : public SingleInstance<GeoData, InstanceKind::Service> {
 public:
  struct CountryAndContinentCode {
    std::string Continent_Code;
    std::string Continent_Name;
    std::string Country_Name;
    int Country_Number = 0;
    std::string Three_Letter_Country_Code;
    std::string Two_Letter_Country_Code;

    static constexpr auto JsonFields() {
      using engine::JsonField;
      using R = CountryAndContinentCode;
      return std::tuple{JsonField{"Continent_Code", &R::Continent_Code},
                        JsonField{"Continent_Name", &R::Continent_Name},
                        JsonField{"Country_Name", &R::Country_Name},
                        JsonField{"Country_Number", &R::Country_Number},
                        JsonField{"Three_Letter_Country_Code", &R::Three_Letter_Country_Code},
                        JsonField{"Two_Letter_Country_Code", &R::Two_Letter_Country_Code}};
    }
  };

  static constexpr const char* TablePath = "Data/CountryAndContinentCodes.json";

  void Awake() override;

  // The first row of a two-letter code; null when there is none.
  const CountryAndContinentCode* Find(const std::string& twoLetterCode) const;

  std::vector<CountryAndContinentCode> countries;
  bool isInitialized = false;
};

}  // namespace slamvik
