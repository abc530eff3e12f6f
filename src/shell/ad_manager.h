#pragma once
// The reward-advert service, as far as the profile uses it so far: the advert types and the
// completed and failed events, each carrying the advert type. Showing adverts comes with the
// menus; until then only code that raises these events (tests) reaches the listeners.

#include "engine/core/event.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class AdManager final : public SingleInstance<AdManager, InstanceKind::Service> {
 public:
  enum class RewardAdType { FreeCoins = 1, FreeGift = 2, SpeedUp = 3, Item = 4, DraftPoints = 5, FreeLives = 6 };

  static inline Event<int> OnRewardAdCompleted;
  static inline Event<int> OnRewardAdFailed;
};

}  // namespace slamvik
