#pragma once
// The statistics panel beside the user's team: the mean of each stat over the players of the
// active slots and the team rating, and a live comparison while a player is held over a slot.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/profile/user_player.h"
#include "src/slamvik.h"

namespace engine::ui {
class Text;
}

namespace slamvik {

class StatBar;

class TeamStatController final : public Component {
 public:
  static constexpr int SlotCount = 3;
  static constexpr float RatingSeconds = 0.5f;

  // Follows the team size for as long as the panel lives.
  void Awake() override;
  // Whenever shown: the averages again, then the bars.
  void OnEnable() override;

  // Re-reads the owned players of the active slots.
  void TeamUpdated();
  void UpdateStats();
  void ShowStats();
  // The panel as it would read with `player` in place of team entry `index`.
  void ComparePlayer(int index, const std::shared_ptr<UserPlayer>& player);
  // Half-way values go to the even neighbour.
  void UpdateTeamRating(float value);

  Ref<StatBar> speed, vertical, handling, throwing;
  int teamRating = 0;
  std::vector<std::shared_ptr<UserPlayer>> team;
  Ref<ui::Text> teamRatingLabel;
  int avgSpeed = 0, avgHandling = 0, avgVertical = 0, avgThrowing = 0;

  static constexpr auto JsonFields() { return std::tuple{}; }
  static auto LayoutRefs() {
    using T = TeamStatController;
    return std::tuple{ui::LayoutRef{"speed", &T::speed}, ui::LayoutRef{"vertical", &T::vertical},
                      ui::LayoutRef{"handling", &T::handling}, ui::LayoutRef{"throwing", &T::throwing},
                      ui::LayoutRef{"teamRatingLabel", &T::teamRatingLabel}};
  }

 private:
  void TweenRatingTo(float target);
};

}  // namespace slamvik
