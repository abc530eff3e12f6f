#pragma once
// The statistics panel of one tournament game on the series screen: the user's value first,
// the opponent's second, on each of its six lines.

#include "engine/core/component.h"
#include "src/competitions/tournament_match_info.h"
#include "src/slamvik.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

namespace slamvik {

class GameStats final : public Component {
 public:
  // Writes "<user> Score <opponent>", and so on for dunks, shots, steals, rebounds and passes.
  void SetGameStats(const TournamentMatchInfo& matchInfo);
  // Plays the panel's "Show" animation once its statistics are set.
  void Btn_ShowStats();

  Ref<Animator> animator;
  Ref<ui::Text> scoreTMP, dunksTMP, shotsTMP, stealsTMP, reboundsTMP, passesTMP;
  bool statsSet = false;
};

}  // namespace slamvik
