#pragma once
// The training bar of a player card: cards held against cards needed for the next level,
// the level, and the upgrade arrow (card-collection mode only). A player at the top level
// needs no more cards: the bar is full and no upgrade is offered.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/profile/user_player.h"
#include "src/slamvik.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace slamvik {

class TrainingLevelController final : public Component {
 public:
  static constexpr float ResetFill = 0.159f;
  static constexpr int MaxStartQuantity = 1000;

  void OnEnable() override;

  void SetPlayer(std::shared_ptr<UserPlayer> player);
  // Counts the held number up from what it was before `increase` cards were won.
  void SetIncrease(std::shared_ptr<UserPlayer> player, int increase);
  // Counts down from held + change to held after an upgrade.
  void Upgrade(std::shared_ptr<UserPlayer> player, int change);
  bool UpgradeAvailable() const;
  void Reset();
  void UpdateQuantity(float value);

  float lerpSpeed = 0.75f;  // seconds of a count
  Ref<ui::Text> playerQuantity, playerLevel;
  Ref<ui::Image> progressBar;
  Ref<GameObject> upgradeArrow;
  std::shared_ptr<UserPlayer> userPlayer;
  int quantity = 0;
  std::vector<Ref<ui::Image>> gatchaSystemImages;
  std::vector<Ref<GameObject>> gatchaSystemGOs;

  static constexpr auto JsonFields() { return std::tuple{JsonField{"lerpSpeed", &TrainingLevelController::lerpSpeed}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"playerQuantity", &TrainingLevelController::playerQuantity},
                      ui::LayoutRef{"playerLevel", &TrainingLevelController::playerLevel},
                      ui::LayoutRef{"progressBar", &TrainingLevelController::progressBar},
                      ui::LayoutRef{"upgradeArrow", &TrainingLevelController::upgradeArrow},
                      ui::LayoutRef{"gatchaSystemImages", &TrainingLevelController::gatchaSystemImages},
                      ui::LayoutRef{"gatchaSystemGOs", &TrainingLevelController::gatchaSystemGOs}};
  }

 private:
  void ShowLevel();
  void ShowArrow();
  void CountFromTo(float from, float to);
};

}  // namespace slamvik
