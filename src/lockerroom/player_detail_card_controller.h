/*
 * Declares a card whose state falls into three groups: what callers set (player, jersey, the
 * linked card), what the layout and its JSON bind (labels, images, buttons, sprites), and what
 * drawing works out (userPlayer, upgradeData, running effects). Awake has to come before Draw, and
 * the upgrade methods act on the userPlayer that the last Draw chose. Changing player without
 * drawing again leaves those derived fields on the old player.
 */
#pragma once
// The large card a pressed player card opens: face, name, height, rating, four stat bars, the
// training bar, and the upgrade button of an owned player or the purchase button of one the
// user lacks. Callers set `player`, `jersey` and `cardController`, then call Draw().

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/profile/item_upgrade_data.h"
#include "src/profile/jersey.h"
#include "src/profile/player.h"
#include "src/profile/user_player.h"
#include "src/slamvik.h"

namespace engine {
class Animator;
class Sprite;
class Template;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace slamvik {

class DragCard;
class PlayerItemCardController;
class StatBar;
class TrainingLevelController;
class UIPlayerFaceController;
class XpEffect;

class PlayerDetailCardController final : public Component {
 public:
  static constexpr const char* UpgradeText = "UPGRADE";
  static constexpr const char* MaxLevelText = "MAX LEVEL REACHED";
  static constexpr float XpEffectSeconds = 0.25f;
  static constexpr float RatingCountSeconds = 0.5f;
  static constexpr float SmileSeconds = 2;
  // Uniform scale of the burst; the glow is placed at scale 1.
  static constexpr float BurstScale = 120;
  static constexpr float ParticleSeconds = 4;
  static constexpr float SecondUpgradeSoundDelay = 1;
  static constexpr Color HighlightColor{1, 0, 0, 1};
  // The range UpdateProgress clamps to. Draw writes the average as it is.
  static constexpr int MinRating = 1;
  static constexpr int MaxRating = 99;

  void Awake() override;

  void Draw();
  void DrawStats(const UserPlayer& shown);
  void PreviewStats();
  // Refreshes what depends on the next level's row; change goes to the training bar, and a plain
  // draw passes 0.
  void SetUpgradeStatus(int change);
  // In card collection mode it calls the player's Upgrade, otherwise it hands over to the forced
  // upgrade.
  void UpgradeButtonPressed();
  void ForceUpgradeButtonPressed();
  void PurchaseItem();
  void Smile();
  void PlayParticleEffects();
  // Both effects of this card, when running, go at once.
  void DestroyParticleEffects();
  void HighlightCard(bool highlight);
  void UpdateProgress(float value);

  // Whether the shown player is one the profile owns.
  bool ShowsOwnedPlayer() const { return userPlayer && player && userPlayer->Player == player->Id; }

  // Template paths of the effects: three bursts by rarity 1..3, then three glows.
  std::vector<std::string> ParticlePrefabs;
  // The first holds the burst, the second the glow; an empty one drops just its own effect.
  Ref<GameObject> particleEffectHolder1, particleEffectHolder2;
  // Backgrounds for rarity 1, 2 and 3. All three must be set for particle effects to play.
  std::shared_ptr<const Sprite> common, rare, elite;
  Ref<ui::Image> bg;
  Ref<UIPlayerFaceController> faceController;
  Ref<DragCard> dragCard;
  Ref<TrainingLevelController> trainingLevelController;
  Ref<Animator> animator;
  std::shared_ptr<Player> player;
  std::shared_ptr<Jersey> jersey;
  // The small card this one mirrors. It is redrawn after upgrades, and its item is what
  // PurchaseItem buys; without a link, player is bought.
  Ref<PlayerItemCardController> cardController;
  Ref<GameObject> lockedOverlay;
  Ref<ui::Text> playerNameLabel, playerRatingLabel, playerHeightLabel, playerWeightLabel;
  Ref<ui::RectTransform> rectTransform;
  Ref<StatBar> speed, jump, handling, throwing;
  Ref<GameObject> upgradeButton, purchaseButton;
  Ref<ui::Text> upgradeBtnLabel, upgradeBtnCost;
  Ref<ui::Image> upgradeBtnIcon;
  Ref<ui::Text> purchaseBtnLabel, purchaseBtnCost;
  Ref<ui::Image> purchaseBtnIcon;
  std::shared_ptr<const Sprite> coin, gems, advert;
  Ref<XpEffect> xpEffect;
  bool playerHighlighted = false;
  // Null while an unowned player is shown, which stops the upgrade methods.
  std::shared_ptr<UserPlayer> userPlayer;
  // Reused for each unowned player: Draw overwrites it through Init instead of making a new one.
  std::shared_ptr<UserPlayer> previewPlayer;
  const ItemUpgradeData* upgradeData = nullptr;  // the next level's row, or none
  // Running effects of this card, kept so that a new pair can remove the old one before its four
  // seconds end.
  Ref<GameObject> particleEffect1, particleEffect2;
  Ref<GameObject> caller;  // the card pressed to open it

  // Values read from data by name. The player, jersey and linked card are absent and have to come
  // from callers.
  static constexpr auto JsonFields() {
    using P = PlayerDetailCardController;
    return std::tuple{JsonField{"ParticlePrefabs", &P::ParticlePrefabs},
                      JsonField{"common", &P::common},
                      JsonField{"rare", &P::rare},
                      JsonField{"elite", &P::elite},
                      JsonField{"coin", &P::coin},
                      JsonField{"gems", &P::gems},
                      JsonField{"advert", &P::advert}};
  }
  // Each string has to match a reference name in the layout. cardController is not listed, so code
  // must link the two cards.
  static auto LayoutRefs() {
    using P = PlayerDetailCardController;
    return std::tuple{ui::LayoutRef{"particleEffectHolder1", &P::particleEffectHolder1},
                      ui::LayoutRef{"particleEffectHolder2", &P::particleEffectHolder2},
                      ui::LayoutRef{"bg", &P::bg},
                      ui::LayoutRef{"faceController", &P::faceController},
                      ui::LayoutRef{"dragCard", &P::dragCard},
                      ui::LayoutRef{"trainingLevelController", &P::trainingLevelController},
                      ui::LayoutRef{"animator", &P::animator},
                      ui::LayoutRef{"lockedOverlay", &P::lockedOverlay},
                      ui::LayoutRef{"playerNameLabel", &P::playerNameLabel},
                      ui::LayoutRef{"playerRatingLabel", &P::playerRatingLabel},
                      ui::LayoutRef{"playerHeightLabel", &P::playerHeightLabel},
                      ui::LayoutRef{"playerWeightLabel", &P::playerWeightLabel},
                      ui::LayoutRef{"speed", &P::speed},
                      ui::LayoutRef{"jump", &P::jump},
                      ui::LayoutRef{"handling", &P::handling},
                      ui::LayoutRef{"throwing", &P::throwing},
                      ui::LayoutRef{"upgradeButton", &P::upgradeButton},
                      ui::LayoutRef{"purchaseButton", &P::purchaseButton},
                      ui::LayoutRef{"upgradeBtnLabel", &P::upgradeBtnLabel},
                      ui::LayoutRef{"upgradeBtnCost", &P::upgradeBtnCost},
                      ui::LayoutRef{"upgradeBtnIcon", &P::upgradeBtnIcon},
                      ui::LayoutRef{"purchaseBtnLabel", &P::purchaseBtnLabel},
                      ui::LayoutRef{"purchaseBtnCost", &P::purchaseBtnCost},
                      ui::LayoutRef{"purchaseBtnIcon", &P::purchaseBtnIcon},
                      ui::LayoutRef{"xpEffect", &P::xpEffect}};
  }
  // The methods a layout can call by name. The forced upgrade has no entry, so a button reaches it
  // through UpgradeButtonPressed.
  static auto LayoutCalls() {
    using P = PlayerDetailCardController;
    return std::tuple{ui::LayoutCall{"UpgradeButtonPressed", &P::UpgradeButtonPressed},
                      ui::LayoutCall{"PurchaseItem", &P::PurchaseItem}};
  }

 private:
  const ItemUpgradeData* NextLevelRow() const;
  void ShowUpgradeTexts();
  void ShowUpgradeButton(bool shown);
  void StartXpEffect(const ItemUpgradeData* row);
  // What an accepted upgrade shows: bars, training bar, linked card, rating count, smile.
  void AfterUpgrade(int ratingBefore, int trainingChange);
  void CountRating(int from, int to);
  void Celebrate();
  void RedrawLinkedCard();
};

}  // namespace slamvik
