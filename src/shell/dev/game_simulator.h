#pragma once
// The match's win/lose shortcut (development builds): its panel shows once the match has a ball
// and plays; a button ends the match 1 to 0 either way through the normal end.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class GameSimulator final : public Component {
 public:
  Ref<GameObject> panel;

  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"panel", &GameSimulator::panel}}; }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Btn_Win", &GameSimulator::Btn_Win},
                      ui::LayoutCall{"Btn_Lose", &GameSimulator::Btn_Lose}};
  }

  void Update() override;
  void Btn_Win() { SimGame(true); }
  void Btn_Lose() { SimGame(false); }
  void SimGame(bool win);

 private:
  bool shown_ = false;
};

}  // namespace slamvik
