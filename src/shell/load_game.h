#pragma once
// A legacy back button kept across scene loads: one operation loads build scene 1 and shows
// the button, the other loads build scene 0 and hides it. Scene buttons may bind them.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class LoadGame final : public SingleInstance<LoadGame> {
 public:
  Ref<GameObject> backButton;

  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"backButton", &LoadGame::backButton}}; }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"LoadGameScene", &LoadGame::LoadGameScene},
                      ui::LayoutCall{"LoadMenuScene", &LoadGame::LoadMenuScene}};
  }

  void Awake() override;

  void LoadGameScene();
  void LoadMenuScene();
};

}  // namespace slamvik
