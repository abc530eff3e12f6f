#pragma once
// The transition overlay of a scene (one per scene, not kept across loads). A change through
// it first has the profile record saved, stops the screens' tweens, wipes a full-screen fill
// in, grows the logo, and only then loads the target as the single scene, whose own overlay
// takes over. Other parts open and close the same overlay without a load. A scene's overlay
// starts covering the screen; it hides after a close.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/shell/animated_ellipsis.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class MainSceneLoader final : public SingleInstance<MainSceneLoader> {
 public:
  // Raised first by every change through an overlay (or by ChangeScene without one): the
  // game-data holder, which sits above the shell, saves the profile record on it.
  static inline Event<> BeforeSceneChange;
  // Raised when a close has played out and the overlay is hidden: the match display shows
  // its controls on it.
  static inline Event<> Closed;

  // A change through the current scene's overlay; a scene without one saves, loads the
  // target directly and logs it.
  static void ChangeScene(std::string_view sceneName);

  Ref<ui::Image> slider;  // the wipe: fill 0..1 covers, 1..0 uncovers
  Ref<GameObject> logo;   // scaled between zero and one
  Ref<ui::Text> loadingLabel;
  Ref<AnimatedEllipsis> statusLabel;
  Ref<GameObject> canvasCamera;  // switched off when the overlay closes
  float swipeTime = 0.2f;        // seconds of one wipe
  float logoTime = 0.3f;         // seconds of one logo scale
  int _targetSceneInt = 0;
  std::string _targetSceneString;
  bool useInt = true;
  bool loading = false;  // a load through the overlay is pending

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"swipeTime", &MainSceneLoader::swipeTime},
                      engine::JsonField{"logoTime", &MainSceneLoader::logoTime}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"slider", &MainSceneLoader::slider}, ui::LayoutRef{"logo", &MainSceneLoader::logo},
                      ui::LayoutRef{"loadingLabel", &MainSceneLoader::loadingLabel},
                      ui::LayoutRef{"statusLabel", &MainSceneLoader::statusLabel},
                      ui::LayoutRef{"canvasCamera", &MainSceneLoader::canvasCamera}};
  }

  void Awake() override;
  void OnDestroy() override;

  void LoadScene(std::string_view targetScene);
  void LoadScene(int targetScene);
  void OpenSceneTransition(std::string_view status);
  void CloseScenetransition();
  void SetStatusLabel(std::string_view text);
  void SetLoadingLabel(std::string_view text);
  void Activate();
  void Deactivate();

  void ShowLogo() { ScaleLogo(true); }
  void ScaleLogo(bool grow);
  void ScaleLogo_Anim();
  void HideSlider();
  void TryLoadTargetSceneByInt();
  void TryLoadTargetSceneByString();
  void ResetLoadingTimeValues();

  // The pending target's name (a build index is named by its scene).
  std::string TargetName() const;

 private:
  void StartChange();
  void WipeIn();
  void TryLoadTarget();
};

}  // namespace slamvik
