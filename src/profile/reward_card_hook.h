#pragma once
// How a reward's player or item is drawn on a card made from a card template. The cards are
// the locker room's, which sets this while its layout types are registered; the pack-opening
// popup, beside the locker room, calls it on the cards it makes. False: the card is not one
// that can show the reward.

#include <functional>

#include "engine/core/game_object.h"
#include "src/profile/reward.h"

namespace slamvik {

inline std::function<bool(GameObject& card, const Reward& reward)> DrawRewardOnCard;

}  // namespace slamvik
