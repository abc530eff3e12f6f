#pragma once
// Small single-purpose components the screens attach: show and hide, animation events and
// taps relayed to events, the canvas fitted to the phone's shape, text sized, objects
// removed after a time, and the empty components the scenes still carry.

#include <string>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_types.h"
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
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"aspectRatioSplit", &AspectRatioAdjuster::aspectRatioSplit},
                      JsonField{"wideAspectCanvasScaleFactor", &AspectRatioAdjuster::wideAspectCanvasScaleFactor},
                      JsonField{"tallAspectCanvasScaleFactor", &AspectRatioAdjuster::tallAspectCanvasScaleFactor}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"canvasScaler", &AspectRatioAdjuster::canvasScaler}}; }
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
  // What a layout file may set and call.
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"Anim_Trigger", &AnimatorEventListener::Anim_Trigger}}; }
  ui::UiEvent<> OnAnimationEventTriggered;
  AnimatorEventListener() {
    RegisterCall("Anim_Trigger", [this] { Anim_Trigger(); });
  }
  void Anim_Trigger() { OnAnimationEventTriggered.Invoke(); }
};

class EndGameAnimationController final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"overlay", &EndGameAnimationController::overlay},
                      ui::LayoutRef{"anim", &EndGameAnimationController::anim}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"hide", &EndGameAnimationController::hide}}; }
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
  // What a layout file may set and call.
  static constexpr auto JsonFields() { return std::tuple{JsonField{"flagIDNumber", &Flag::flagIDNumber}}; }
  int flagIDNumber = 0;
};

// Plays the "Press" sound on each tap of its button.
class FlagID final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() { return std::tuple{JsonField{"flagIDNumber", &FlagID::flagIDNumber}}; }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"button", &FlagID::button}}; }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"ButtonClicked", &FlagID::ButtonClicked}}; }
  int flagIDNumber = 0;
  Ref<ui::Button> button;
  void Start() override;
  void ButtonClicked();
};

// Texts of 16 characters or more get size 33; shorter ones size themselves.
class FontSetter final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"ChangeFontSize", &FontSetter::ChangeFontSize}}; }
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
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"selfdestruct_in", &SelfDestruct::selfdestruct_in}};
  }
  float selfdestruct_in = 4;  // seconds of game time; 0 never
  void Start() override;
};

class SelfDestructAnimator final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"SelfDestruct", &SelfDestructAnimator::SelfDestruct}}; }
  SelfDestructAnimator() {
    RegisterCall("SelfDestruct", [this] { SelfDestruct(); });
  }
  void SelfDestruct() { DestroyImmediate(&gameObject()); }
};

class UI_Decal final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"grey", &UI_Decal::grey}, JsonField{"index", &UI_Decal::index}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"image", &UI_Decal::image}, ui::LayoutRef{"padlock", &UI_Decal::padlock}};
  }
  Ref<SpriteRenderer> image;
  Color grey;
  Ref<GameObject> padlock;
  int index = 0;
  void Refresh(bool /*refreshPadlock*/) {}
};

class DraftPanel final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"PanelAnimationFinished", &DraftPanel::PanelAnimationFinished}};
  }
  DraftPanel() {
    RegisterCall("PanelAnimationFinished", [this] { PanelAnimationFinished(); });
  }
  void PanelAnimationFinished() {}
};

class NewBehaviourScript final : public Component {};

}  // namespace slamvik
