/*
 * Adds the player-specific parts to the shared item card. The base class supplies the item; owners
 * set flags such as packCard and increase, then Draw turns item, flags and profile into what is
 * seen. The JSON values and layout references extend the base card's own lists.
 */
#pragma once
// The card of one catalogue player: the face, name, height and rating (the owned player's
// training level, a level-1 preview otherwise), the rarity's background and glows, the
// training bar, and a price outside pack cards. Without a player it asks to choose one.

#include <memory>

#include "src/lockerroom/item_card_controller.h"
#include "src/profile/jersey.h"
#include "src/profile/user_player.h"

namespace slamvik {

class DragCard;
class TrainingLevelController;
class UIPlayerFaceController;

class PlayerItemCardController final : public ItemCardController {
 public:
  static constexpr const char* ChooseText = "CHOOSE A PLAYER!";
  // The upgrade glow's pulse: seconds of one way.
  static constexpr float UpgradeGlowPulseSeconds = 0.6f;

  // Call it again after item, jersey, increase or a flag changes; setting the fields alone shows
  // nothing.
  void Draw() override;
  void SetLockedStatus() override;
  // Swaps only the background between its colour and grey sprites; the next Draw restores the
  // colour one.
  void SetGreyscale(bool grey);
  void HighlightCard(bool highlight);

  // Hides the training bar even in card collection mode.
  bool disableTrainingBar = false;
  // A pack card skips the price and lets increase reach the training bar.
  bool packCard = false;
  Ref<ui::Image> bg, bevel;
  Ref<UIPlayerFaceController> faceController;
  Ref<ui::Text> playerNameLabel, playerRatingLabel, playerHeightLabel;
  Ref<DragCard> dragCard;
  Ref<TrainingLevelController> trainingLevelController;
  Ref<GameObject> sillhouette;
  Ref<ui::Image> backGlow, frontGlow;
  // While true, the user's team jersey, if there is one, replaces the jersey below.
  bool useTeamJersey = true;
  std::shared_ptr<Jersey> jersey;
  // Handed to the bar's SetIncrease when above 0 on a pack card; otherwise the bar gets the player
  // alone.
  int increase = 0;
  std::shared_ptr<const Sprite> elite, rare, common, elite_grey, rare_grey, common_grey;
  Color eliteCol, proCol, commonCol, eliteFCol, proFCol, commonFCol;
  std::shared_ptr<const Sprite> advertSprite;
  Ref<ui::Image> purchaseIcon;
  Ref<ui::Text> purchaseLabel;
  bool playerHighlighted = false;
  // Either the profile's own object or a preview made by Draw, so changes through it can reach the
  // user's data.
  std::shared_ptr<UserPlayer> userPlayer;
  Color highlightCol{1, 1, 1, 1};
  Ref<ui::Image> upgradeGlow;
  // The glow pulses only when this is set and the bar reports an available upgrade.
  bool flashForUpgrade = false;

  // The base card's fields are joined in; leaving them out would drop the inherited settings from
  // this list.
  static constexpr auto JsonFields() {
    using P = PlayerItemCardController;
    return std::tuple_cat(
        CardJsonFields(),
        std::tuple{JsonField{"disableTrainingBar", &P::disableTrainingBar}, JsonField{"packCard", &P::packCard},
                   JsonField{"useTeamJersey", &P::useTeamJersey}, JsonField{"elite", &P::elite},
                   JsonField{"rare", &P::rare}, JsonField{"common", &P::common},
                   JsonField{"elite_grey", &P::elite_grey}, JsonField{"rare_grey", &P::rare_grey},
                   JsonField{"common_grey", &P::common_grey}, JsonField{"eliteCol", &P::eliteCol},
                   JsonField{"proCol", &P::proCol}, JsonField{"commonCol", &P::commonCol},
                   JsonField{"eliteFCol", &P::eliteFCol}, JsonField{"proFCol", &P::proFCol},
                   JsonField{"commonFCol", &P::commonFCol}, JsonField{"advertSprite", &P::advertSprite},
                   JsonField{"highlightCol", &P::highlightCol}, JsonField{"flashForUpgrade", &P::flashForUpgrade}});
  }
  static auto LayoutRefs() {
    using P = PlayerItemCardController;
    return std::tuple_cat(
        CardLayoutRefs(),
        std::tuple{ui::LayoutRef{"bg", &P::bg}, ui::LayoutRef{"bevel", &P::bevel},
                   ui::LayoutRef{"faceController", &P::faceController},
                   ui::LayoutRef{"playerNameLabel", &P::playerNameLabel},
                   ui::LayoutRef{"playerRatingLabel", &P::playerRatingLabel},
                   ui::LayoutRef{"playerHeightLabel", &P::playerHeightLabel}, ui::LayoutRef{"dragCard", &P::dragCard},
                   ui::LayoutRef{"trainingLevelController", &P::trainingLevelController},
                   ui::LayoutRef{"sillhouette", &P::sillhouette}, ui::LayoutRef{"backGlow", &P::backGlow},
                   ui::LayoutRef{"frontGlow", &P::frontGlow}, ui::LayoutRef{"purchaseIcon", &P::purchaseIcon},
                   ui::LayoutRef{"purchaseLabel", &P::purchaseLabel}, ui::LayoutRef{"upgradeGlow", &P::upgradeGlow}});
  }

 private:
  void DrawRarity(int rarity, bool grey);
};

}  // namespace slamvik
