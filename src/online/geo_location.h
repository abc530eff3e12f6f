#pragma once
// Where the device is, from an IP-to-country service (its address is `serviceURL`, set by
// the app's --geo-url; none: no look-up). The answer names a new user's default flag
// (SelectCountry) and decides whether targeted advertising needs the user's consent.
//
// Consent counts as required until the rules say otherwise: a look-up that fails, times out
// (after LookupTimeoutSeconds), gives no region or names an unknown country leaves it
// required, so no advert takes consent for granted.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/event.h"
#include "engine/json/json_record.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class GeoLocation final : public SingleInstance<GeoLocation, InstanceKind::Service> {
 public:
  // One region the device knows: a two-letter code and its English name.
  struct Region {
    std::string Code;
    std::string EnglishName;

    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"Code", &Region::Code}, JsonField{"EnglishName", &Region::EnglishName}};
    }
  };
  // The service's answer: {"country": {"code": "US", "region": "CA"}}.
  struct Country {
    std::string code;
    std::string region;
    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"code", &Country::code}, JsonField{"region", &Country::region}};
    }
  };
  struct UserCountry {
    Country country;
    static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"country", &UserCountry::country}}; }
  };

  static constexpr const char* RegionsPath = "Data/Regions.json";
  static constexpr const char* DefaultCountry = "United States of America";
  static constexpr int LookupTimeoutSeconds = 10;

  // The service's address for every look-up; empty: none.
  static inline std::string serviceURL;

  // Reads the regions and starts a look-up.
  void Awake() override;

  // Starts a look-up (a running one is dropped).
  void GetUserLocation();
  // The English name of the looked-up country's region (any letter case); "United States of
  // America" when none matches or nothing was looked up. Never empty.
  std::string SelectCountry() const;
  // Applies the rules to the answer when it names a country and a region the table knows,
  // then raises OnUserCountryUpdated.
  void CheckUserCountryPrivacyConsentRequirement();

  std::optional<UserCountry> userCountry;
  std::vector<std::string> privacyRequiredContinentCodes{"EU"};
  std::vector<std::string> privacyRequiredCountryCodes{"CA", "BR"};
  std::vector<std::string> privacyRequiredCountryCommaRegionCodes{"US,CA"};
  std::vector<std::string> assumeConsentCountryCommaRegionCodes{"US,CA"};
  bool requirePrivacyConsent = true;
  bool assumePrivacyConsent = false;
  Event<> OnUserCountryUpdated;
  std::vector<Region> regions;

 private:
  Routine Lookup(std::string url);
  RoutineHandle lookup_;
};

}  // namespace slamvik
