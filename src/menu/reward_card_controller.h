#pragma once
// A currency card of the pack-opening popup (coins, cash or draft points), or its extra card
// paid by a reward advert ("FREE!"): a tap asks for an Item advert, and the advert's end, for
// this card's own request only, either hands the drawn prize to the popup or closes the
// summary. Every end clears the request, so a later Item advert asked elsewhere never makes
// this card act again.

#include <tuple>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/profile/reward.h"
#include "src/slamvik.h"

namespace slamvik {

class RewardCardController final : public Component {
 public:
  enum class RewardCurrency { Coins = 0, Gems = 1, DraftTickets = 2 };
  static constexpr const char* FreeText = "FREE!";

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"isAdCard", &RewardCardController::isAdCard},
                      JsonField{"ad", &RewardCardController::ad},
                      JsonField{"draftTicketIconSprite", &RewardCardController::draftTicketIconSprite}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"amountLabel", &RewardCardController::amountLabel},
                      ui::LayoutRef{"icon", &RewardCardController::icon}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"OnClick", &RewardCardController::OnClick}}; }

  void Awake() override;
  void Draw();
  void OnClick();

  Ref<ui::Text> amountLabel;
  Ref<ui::Image> icon;
  std::shared_ptr<const Sprite> ad, draftTicketIconSprite;
  bool isAdCard = false;
  RewardCurrency rewardCurrency = RewardCurrency::Coins;
  bool isCash = false;
  int amount = 0;
  bool requestedReward = false;
  Reward reward;

 private:
  void Failed();
  void Completed();
};

}  // namespace slamvik
