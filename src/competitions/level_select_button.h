#pragma once
// A court-look button: a click announces its look to the match scene's floor, baskets and
// scoreboard through one static event.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

enum class LevelSelection { Beach = 0, City = 1, Forest = 2, Street = 3, Green = 4, Tutorial = 5 };

class LevelSelectButton final : public Component {
 public:
  using levelSelected = Event<LevelSelection>;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // Raises onLevelSelected with this button's look, when anyone listens.
  void onClicked();

  LevelSelection Level = LevelSelection::Beach;
  bool Debugging = false;

  static inline levelSelected onLevelSelected;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Level", &LevelSelectButton::Level},
                      JsonField{"Debugging", &LevelSelectButton::Debugging}};
  }

 private:
  ScopedConnection click_;
};

const char* LevelSelectionName(LevelSelection selection);

}  // namespace slamvik
