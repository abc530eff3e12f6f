#include "src/shell/ad_manager.h"

#include "engine/core/clock.h"
#include "engine/device/device_info.h"
#include "engine/sdk/reward_ads.h"

namespace slamvik {

void AdManager::Awake() {
  if (!ClaimInstance()) return;
  GameId = GameId_Android;
  engine::RewardAds& ads = engine::RewardAds::Current();
  Listen(ads.initializationComplete, [this] { engine::RewardAds::Current().Load(RewardAdPlacementId); });
  Listen(ads.adLoaded, [this](const std::string& placement) {
    if (placement != RewardAdPlacementId) return;
    RewardAdAvailable = true;
    OnRewardAdReady.Raise();
  });
  Listen(ads.loadFailed, [this](const std::string& placement, const std::string&) {
    if (placement == RewardAdPlacementId) engine::RewardAds::Current().Load(RewardAdPlacementId);
  });
  Listen(ads.showStarted, [this](const std::string& placement) {
    if (placement == RewardAdPlacementId) DisplayingRewardAd = true;
    engine::RewardAds::Current().Load(RewardAdPlacementId);
  });
  Listen(ads.showFailed, [this](const std::string& placement, const std::string&) {
    if (placement == RewardAdPlacementId) EndRequest(false);
    engine::RewardAds::Current().Load(RewardAdPlacementId);
  });
  Listen(ads.showCompleted, [this](const std::string& placement, engine::AdShowCompletion end) {
    OnAdvertisementFinished.Raise();
    if (placement == RewardAdPlacementId) EndRequest(end == engine::AdShowCompletion::Completed);
  });
  ads.Initialize(GameId, TestMode);
}

bool AdManager::RequestRewardAd(int adType) {
  // The type is kept only once the request is taken: a refused one must not change the type
  // that the running advert's end carries.
  if (Busy()) return false;
  if (MinimumRewardInterval > 0 && lastRewardAd != DateTime::MinValue() &&
      (Clock::Now() - lastRewardAd).totalSeconds() < MinimumRewardInterval)
    return false;
  lastRewardAdType = adType;
  RequestedRewardAd = true;
  OnRewardAdRequested.Raise(adType);
  DisplayRewardAd(adType);
  return true;
}

void AdManager::ShowRewardAd(int adType, int coins) {
  if (DisplayingRewardAd || showAsked_ || consentWait_) return;
  rewardCoins = coins;
  DisplayRewardAd(adType);
}

void AdManager::DisplayRewardAd(int adType) {
  if (DisplayingRewardAd || showAsked_ || consentWait_) return;
  lastRewardAdType = adType;
  if (!RewardAdAvailable) {
    // The stand-in answers a show with nothing loaded by its show failure, on the next frame,
    // after the requesting screen has opened its waiting overlay.
    ShowLoaded();
    return;
  }
  consentWait_ = StartRoutine(ConsentWait());
}

Routine AdManager::ConsentWait() {
  if (ConsentStatus() == 0 && consent.openPopup) {
    CheckTargetedAdsSet();
    WaitingForConsent = true;
    // The popup's owner clears the hooks when it goes: the advert then shows undecided.
    co_await WaitUntil{[this] { return ConsentStatus() > 0 || !consent.openPopup; }};
    WaitingForConsent = false;
  }
  consentWait_ = {};
  OnAdvertisementStarting.Raise();
  ShowLoaded();
}

void AdManager::ShowLoaded() {
  // The device id goes to the advertiser as the gamer id only with the user's consent.
  engine::RewardAds::ShowOptions options;
  if (ConsentStatus() == ConsentGiven) options.gamerId = engine::Device::uniqueIdentifier();
  showAsked_ = true;
  engine::RewardAds::Current().Show(RewardAdPlacementId, options);
}

void AdManager::EndRequest(bool completed) {
  RequestedRewardAd = false;
  DisplayingRewardAd = false;
  showAsked_ = false;
  if (completed) {
    lastRewardAd = Clock::Now();
    ++ShownRewardAdCount;
    OnRewardAdCompleted.Raise(lastRewardAdType);
  } else {
    OnRewardAdFailed.Raise(lastRewardAdType);
  }
}

void AdManager::CheckTargetedAdsSet() {
  if (!consent.required || !consent.required())
    StoreConsent(true);
  else if (consent.openPopup)
    consent.openPopup();
}

void AdManager::SetTargetedAds() {
  if (ConsentStatus() > 0 || (consent.required && consent.required())) return;
  StoreConsent(true);
}

void AdManager::StoreConsent(bool given) {
  if (consent.store) consent.store(given ? ConsentGiven : ConsentRevoked);
  engine::RewardAds::Current().SetMetaData("privacy", "consent", given ? "true" : "false");
}

}  // namespace slamvik
