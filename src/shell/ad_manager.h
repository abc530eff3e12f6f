#pragma once
// The reward-advert service over the engine's advert stand-in: it shows an advert of a type
// and tells everyone, through events carrying the type, whether it was watched to the end or
// failed. It grants nothing itself: the screen that asked grants on its own type's completion.
// One advert runs at a time. Found or created on first use and kept across scene loads.

#include <string>

#include "engine/core/event.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class AdManager final : public SingleInstance<AdManager, InstanceKind::Service> {
 public:
  enum class RewardAdType { FreeCoins = 1, FreeGift = 2, SpeedUp = 3, Item = 4, DraftPoints = 5, FreeLives = 6 };

  // Initialises the advert SDK; the first advert loads once it has.
  void Awake() override;

  // Shows an advert of that type (used by item purchases: no request checks or event); nothing
  // while one is on screen. With nothing loaded it fails: OnRewardAdFailed on a later frame.
  void ShowRewardAd(int adType, int rewardCoins);

  bool RewardAdAvailable = false;   // an advert has loaded (never cleared)
  bool DisplayingRewardAd = false;  // one is on screen
  bool RequestedRewardAd = false;
  int lastRewardAdType = 0;
  int rewardCoins = 0;
  int ShownRewardAdCount = 0;
  std::string GameId = "slamvik";
  bool TestMode = true;
  std::string RewardAdPlacementId = "rewardedVideo";

  static inline Event<int> OnRewardAdCompleted;
  static inline Event<int> OnRewardAdFailed;
  Event<> OnAdvertisementFinished;
};

}  // namespace slamvik
