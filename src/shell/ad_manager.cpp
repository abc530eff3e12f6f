#include "src/shell/ad_manager.h"

#include "engine/device/device_info.h"
#include "engine/sdk/reward_ads.h"

namespace slamvik {

void AdManager::Awake() {
  if (!ClaimInstance()) return;
  engine::RewardAds& ads = engine::RewardAds::Current();
  Listen(ads.initializationComplete, [this] { engine::RewardAds::Current().Load(RewardAdPlacementId); });
  Listen(ads.adLoaded, [this](const std::string& placement) {
    if (placement == RewardAdPlacementId) RewardAdAvailable = true;
  });
  Listen(ads.showStarted, [this](const std::string& placement) {
    if (placement == RewardAdPlacementId) DisplayingRewardAd = true;
    engine::RewardAds::Current().Load(RewardAdPlacementId);
  });
  Listen(ads.showFailed, [this](const std::string& placement, const std::string&) {
    if (placement == RewardAdPlacementId) {
      DisplayingRewardAd = false;
      RequestedRewardAd = false;
      OnRewardAdFailed.Raise(lastRewardAdType);
    }
    engine::RewardAds::Current().Load(RewardAdPlacementId);
  });
  Listen(ads.showCompleted, [this](const std::string& placement, engine::AdShowCompletion end) {
    OnAdvertisementFinished.Raise();
    if (placement != RewardAdPlacementId) return;
    RequestedRewardAd = false;
    if (end == engine::AdShowCompletion::Completed) {
      ++ShownRewardAdCount;
      OnRewardAdCompleted.Raise(lastRewardAdType);
    } else {
      OnRewardAdFailed.Raise(lastRewardAdType);
    }
    DisplayingRewardAd = false;
  });
  ads.Initialize(GameId, TestMode);
}

void AdManager::ShowRewardAd(int adType, int coins) {
  if (DisplayingRewardAd) return;
  rewardCoins = coins;
  lastRewardAdType = adType;
  // The stand-in answers a show with nothing loaded by its show failure, on a later frame.
  engine::RewardAds::Current().Show(RewardAdPlacementId, {engine::Device::uniqueIdentifier()});
}

}  // namespace slamvik
