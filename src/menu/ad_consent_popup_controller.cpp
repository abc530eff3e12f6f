/*
 * Connects the advert service to the profile, the country look-up and this popup by filling the
 * hooks in AdManager::consent. The service calls the hooks when it needs an answer, and the user's
 * choice goes back to it through Choose.
 */
#include "src/menu/ad_consent_popup_controller.h"

#include "src/online/geo_location.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ad_manager.h"

namespace slamvik {

void AdConsentPopupController::Awake() {
  if (!ClaimInstance()) return;
  AdManager::ConsentHooks& hooks = AdManager::consent;
  // Without a game-data holder the status reads as 0 and a choice passed to the store hook is
  // dropped.
  hooks.status = [] {
    MainGameDataHolder* holder = MainGameDataHolder::Current();
    return holder ? holder->ProfileData->userProfile->targetedAds : 0;
  };
  hooks.store = [](int status) {
    if (MainGameDataHolder* holder = MainGameDataHolder::Current())
      holder->SetUserTargetedAds(static_cast<OfflineProfileData::UserTargetedAdsStatus>(status));
  };
  hooks.required = [] {
    GeoLocation* geo = GeoLocation::Current();
    // A country that requires consent still needs no popup when consent may be assumed.
    return geo->requirePrivacyConsent && !geo->assumePrivacyConsent;
  };
  hooks.openPopup = [this] { Show(); };
}

void AdConsentPopupController::Start() {
  AdManager::Current();
  // A country answer may settle the consent without asking.
  Listen(GeoLocation::Current()->OnUserCountryUpdated, [] { AdManager::Current()->SetTargetedAds(); });
}

void AdConsentPopupController::OnDestroy() {
  // The openPopup hook captures this object, so the hooks must not outlive it. A duplicate that
  // never claimed the instance leaves the owner's hooks alone.
  if (Current() == this) AdManager::consent = {};
  ReleaseInstance();
}

void AdConsentPopupController::Show() {
  if (popup)
    popup->ShowPanel();
  else
    AdManager::consent.openPopup = nullptr;  // nothing to ask with: the advert shows undecided
}

void AdConsentPopupController::Choose(bool given) {
  AdManager::Current()->StoreConsent(given);
  if (popup) popup->HidePanel();
}

}  // namespace slamvik
