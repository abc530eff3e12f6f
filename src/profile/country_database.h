#pragma once
// The countries a user's flag can be: parallel lists indexed by country. The index is stored
// in the profile backup, so the authored list only ever grows at its end.

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json_record.h"

namespace slamvik {

struct CountryDatabase {
  // One authored country; the catalogue spreads them into the parallel lists.
  struct Country {
    std::string Flag;  // the flag sprite's name, a country key such as "united-states-of-america"
    std::string Language;
    std::string Name;
    float RegionalBias = 0;

    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"Flag", &Country::Flag}, JsonField{"Language", &Country::Language},
                        JsonField{"Name", &Country::Name}, JsonField{"RegionalBias", &Country::RegionalBias}};
    }
  };

  static constexpr const char* DefaultFlag = "united-states-of-america";

  void Add(const Country& c) {
    countryFlag.push_back(c.Flag);
    language.push_back(c.Language);
    countryName.push_back(c.Name);
    regionalBias.push_back(c.RegionalBias);
  }

  std::vector<std::string> countryFlag;
  std::vector<std::string> language;
  std::vector<std::string> countryName;
  std::vector<float> regionalBias;
};

}  // namespace slamvik
