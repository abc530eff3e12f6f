#pragma once
// The reward-advert service over the engine's advert stand-in: screens ask for an advert of a
// type, and everyone learns through events carrying the type whether it was requested,
// watched to the end or failed. It grants nothing itself: the screen that asked grants on its
// own type's completion. One advert at a time, from the request to its end. Found or created
// on first use and kept across scene loads.
//
// The consent to targeted adverts lives in the profile and its popup with the menus, both
// above this library: they fill `consent` while they live.

#include <functional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class AdManager final : public SingleInstance<AdManager, InstanceKind::Service> {
 public:
  enum class RewardAdType { FreeCoins = 1, FreeGift = 2, SpeedUp = 3, Item = 4, DraftPoints = 5, FreeLives = 6 };
  // The profile's consent values (PopupNotShown 0, ConsentRevoked 1, ConsentGiven 2).
  static constexpr int ConsentRevoked = 1;
  static constexpr int ConsentGiven = 2;

  struct ConsentHooks {
    std::function<int()> status;      // none: not yet decided
    std::function<void(int)> store;   // keeps a decision
    std::function<bool()> required;   // consent must be asked (required and not assumed); none: no
    std::function<void()> openPopup;  // none: there is no consent popup
  };
  static inline ConsentHooks consent;

  // Initialises the advert SDK; the first advert loads once it has.
  void Awake() override;
  void OnApplicationQuit() override { applicationIsQuitting = true; }

  // Asks for an advert of that type: false, raising nothing, while one is requested or on
  // screen (or within MinimumRewardInterval of the last); otherwise raises OnRewardAdRequested
  // and shows it (after the consent is settled). Every end, a failure too, clears the request.
  bool RequestRewardAd(int adType);
  // Shows an advert of that type (used by item purchases: no request checks or event); nothing
  // while one is on screen. With nothing loaded it fails: OnRewardAdFailed on a later frame.
  void ShowRewardAd(int adType, int rewardCoins);
  void DisplayRewardAd(int adType);
  // Stores the consent when it need not be asked and tells the SDK (on a country update).
  void SetTargetedAds();
  // Settles the consent before the first advert: stored at once when it need not be asked,
  // else the consent popup opens.
  void CheckTargetedAdsSet();
  // The user's choice in the consent popup; a revocation tells the SDK "false".
  void StoreConsent(bool given);
  // Requested, waiting for consent, about to show or on screen.
  bool Busy() const { return RequestedRewardAd || DisplayingRewardAd || showAsked_ || consentWait_; }

  bool RewardAdAvailable = false;   // an advert has loaded (never cleared)
  bool DisplayingRewardAd = false;  // one is on screen
  bool RequestedRewardAd = false;   // from an accepted request to the advert's end
  bool WaitingForConsent = false;
  int lastRewardAdType = 0;
  int rewardCoins = 0;
  int ShownRewardAdCount = 0;
  std::string GameId_IOS = "slamvik-ios";
  std::string GameId_Android = "slamvik-android";
  std::string GameId = "slamvik";
  bool TestMode = true;
  float MinimumRewardInterval = 0;  // seconds
  DateTime lastRewardAd;            // the last completed advert (none yet: the minimum value)
  std::string RewardAdPlacementId = "rewardedVideo";
  static inline bool applicationIsQuitting = false;

  static inline Event<int> OnRewardAdRequested;
  static inline Event<int> OnRewardAdCompleted;
  static inline Event<int> OnRewardAdFailed;
  static inline Event<> OnRewardAdReady;
  Event<> OnAdvertisementStarting;
  Event<> OnAdvertisementFinished;

 private:
  int ConsentStatus() const { return consent.status ? consent.status() : 0; }
  Routine ConsentWait();
  void ShowLoaded();
  void EndRequest(bool completed);
  RoutineHandle consentWait_;
  bool showAsked_ = false;  // the SDK was asked to show and has not answered its end
};

}  // namespace slamvik
