/*
 * Turns a web answer into a consent decision and a default country name. Awake loads the region
 * list and starts Lookup, which waits for the request, stores the answer in userCountry, waits for
 * GeoData's table and then applies the rules. An early exit from Lookup leaves the consent flags
 * alone and raises no event. SelectCountry needs no finished look-up.
 */
#include "src/online/geo_location.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/culture/text_case.h"
#include "engine/net/http.h"
#include "src/online/geo_data.h"
#include "src/shell/content_json.h"

namespace slamvik {

namespace {
struct RegionList {
  std::vector<GeoLocation::Region> Regions;
  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"Regions", &RegionList::Regions}}; }
};

bool Listed(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void GeoLocation::Awake() {
  if (!ClaimInstance()) return;  // a later copy, removing itself
  RegionList list;
  if (ReadContentJson(RegionsPath, list))
    regions = std::move(list.Regions);
  else
    Log::Error(Log::Text("The region list '", RegionsPath, "' is missing or unreadable; every country reads as ",
                         DefaultCountry));
  GetUserLocation();
}

void GeoLocation::GetUserLocation() {
  if (serviceURL.empty()) return;
  // Stopped first, so an older request cannot write its answer over the newer one's.
  if (lookup_) StopRoutine(lookup_);
  lookup_ = StartRoutine(Lookup(serviceURL));
}

// The coroutine owns `url` and the request for as long as it runs; the bare pointer in the wait
// below relies on that.
Routine GeoLocation::Lookup(std::string url) {
  HttpOptions options;
  options.timeoutSeconds = LookupTimeoutSeconds;
  options.owner = this;
  std::shared_ptr<HttpRequest> request = Http::Get(url, options);
  const HttpRequest* pending = request.get();
  co_await WaitUntil{[pending] { return pending->done(); }};
  if (!request->succeeded()) {
    Log::Warning("*/*/*/" + (request->error().empty() ? std::string("Network or HTTP") : request->error()));
    co_return;
  }
  if (request->text().empty()) co_return;
  UserCountry answer;
  engine::JsonReadReport report;
  engine::ReadJsonInto(request->text(), answer, &report);
  // An answer that parses but lacks "country" would leave an empty UserCountry, so the field's
  // presence is checked as well.
  if (!report.ok() || !report.Has("country")) {
    Log::Warning("Geo look-up: the answer names no country; consent stays required");
    co_return;
  }
  userCountry = answer;
  GeoData* table = GeoData::Current();
  co_await WaitUntil{[table] { return table->isInitialized; }};
  CheckUserCountryPrivacyConsentRequirement();
}

void GeoLocation::CheckUserCountryPrivacyConsentRequirement() {
  GeoData* table = GeoData::Current();
  if (userCountry && !userCountry->country.code.empty() && !userCountry->country.region.empty() &&
      table->isInitialized && !table->countries.empty()) {
    const std::string code = Culture::ToUpper(userCountry->country.code);
    // "us" with "ca" gives "US,CA", which sets both flags; "US,NY" is in no list and clears both.
    const std::string pair = code + "," + Culture::ToUpper(userCountry->country.region);
    if (const GeoData::CountryAndContinentCode* row = table->Find(code)) {
      requirePrivacyConsent = Listed(privacyRequiredContinentCodes, row->Continent_Code) ||
                              Listed(privacyRequiredCountryCodes, row->Two_Letter_Country_Code) ||
                              Listed(privacyRequiredCountryCommaRegionCodes, pair);
      assumePrivacyConsent = Listed(assumeConsentCountryCommaRegionCodes, pair);
    }
  }
  // Raised even when no rule could be applied, so listeners still learn that an answer came.
  OnUserCountryUpdated.Raise();
}

std::string GeoLocation::SelectCountry() const {
  std::string code = userCountry ? Culture::ToUpper(userCountry->country.code) : std::string();
  // A region without an English name is passed over, which keeps the result from being empty.
  for (const auto& r : regions)
    if (!code.empty() && Culture::ToUpper(r.Code) == code && !r.EnglishName.empty()) return r.EnglishName;
  return DefaultCountry;
}

}  // namespace slamvik
