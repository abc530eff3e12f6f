#pragma once
// Small single-purpose components the screens attach: show and hide, animation events and
// taps relayed to events, the canvas fitted to the phone's shape, text sized, objects
// removed after a time, and the empty components the scenes still carry.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_event.h"
#include "src/shell/ui/ui_events.h"
#include "src/slamvik.h"

namespace slamvik {

class Anchor final : public Component {
 public:
  using GO = Event<GameObject&>;
  static GO& OnAnchorEnabled();
  void OnEnable() override { OnAnchorEnabled().Raise(gameObject()); }
};

// Screens longer than about 16:9 match the canvas to the height, others to the width.
class AspectRatioAdjuster final : public Component {
 public:
  Ref<ui::CanvasScaler> canvasScaler;
  float aspectRatio = 0;
  bool wideAspect = false;
  float aspectRatioSplit = 0.56f;
  float wideAspectCanvasScaleFactor = 1;
  float tallAspectCanvasScaleFactor = 0;
  void Awake() override;
};

class AnimatorEventListener final : public Component {
 public:
  ui::UiEvent<> OnAnimationEventTriggered;
  AnimatorEventListener() {
    RegisterCall("Anim_Trigger", [this] { Anim_Trigger(); });
  }
  void Anim_Trigger() { OnAnimationEventTriggered.Invoke(); }
};

class EndGameAnimationController final : public Component {
 public:
  static constexpr const char* ShowParameter = "Show";
  Ref<GameObject> overlay;
  Ref<Animator> anim;
  int ShowHashID = static_cast<int>(std::hash<std::string>{}(ShowParameter));
  Animator* Anim() {
    if (!anim) anim = GetComponent<Animator>();
    return anim.get();
  }
  void OnEnable() override { Show(true); }
  void hide() { Show(false); }

 private:
  void Show(bool on);
};

class Flag final : public Component {
 public:
  int flagIDNumber = 0;
};

// Plays the "Press" sound on each tap of its button.
class FlagID final : public Component {
 public:
  int flagIDNumber = 0;
  Ref<ui::Button> button;
  void Start() override;
  void ButtonClicked();
};

// Texts of 16 characters or more get size 33; shorter ones size themselves.
class FontSetter final : public Component {
 public:
  static constexpr int LongText = 16;
  static constexpr int LongTextSize = 33;
  std::string text;
  void Update() override { ChangeFontSize(); }
  void ChangeFontSize();
};

class GO_Tracker final : public Component {
 public:
  BoolEvent OnEnabled;
  void OnEnable() override { OnEnabled.Invoke(true); }
  void OnDisable() override { OnEnabled.Invoke(false); }
};

// One tap per showing.
class ResetButton final : public Component {
 public:
  Ref<ui::Button> btn;
  void Awake() override;
  void OnEnable() override;
};

class SelfDestruct final : public Component {
 public:
  float selfdestruct_in = 4;  // seconds of game time; 0 never
  void Start() override;
};

class SelfDestructAnimator final : public Component {
 public:
  SelfDestructAnimator() {
    RegisterCall("SelfDestruct", [this] { SelfDestruct(); });
  }
  void SelfDestruct() { DestroyImmediate(&gameObject()); }
};

class UI_Decal final : public Component {
 public:
  Ref<SpriteRenderer> image;
  Color grey;
  Ref<GameObject> padlock;
  int index = 0;
  void Refresh(bool /*refreshPadlock*/) {}
};

class DraftPanel final : public Component {
 public:
  DraftPanel() {
    RegisterCall("PanelAnimationFinished", [this] { PanelAnimationFinished(); });
  }
  void PanelAnimationFinished() {}
};

class NewBehaviourScript final : public Component {};

}  // namespace slamvik
