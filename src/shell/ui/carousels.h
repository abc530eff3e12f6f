#pragma once
// Snapping carousels over the engine's scroll view: each frame the view lerps onto the
// snap point nearest it once it has slowed down; each physics step the items scale by their
// distance from the focus point and the nearest item is reported. Subclasses fill the items
// and answer focus and selection.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/font.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

// What both carousels share: the snap points, the snapping step and the scaling step.
class SnappingCarousel : public Component {
 public:
  static constexpr float SlowSpeed = 100;     // at or below: snap at once
  static constexpr float CoastSpeed = 600;    // above: let the inertia run
  static constexpr float NearPoint = 0.005f;  // a coasting view this close stops
  static constexpr float FarDistance = 2;     // world units beyond which items stay small
  static constexpr float LerpRate = 100;      // times deltaTime x elasticity

  Ref<GameObject> ScrollViewObject;
  Ref<ui::ScrollRect> scrollRect;
  Ref<ui::Text> ItemNumber;
  std::vector<Ref<ui::Button>> AdditionalBroadcastButtons;
  std::vector<Ref<GameObject>> ListObjects;
  float ContentWidth = 0;
  std::vector<float> points;
  bool LerpH = false;
  float targetH = 0;
  bool snapInH = true;
  bool LerpV = false;
  float targetV = 0;
  bool snapInV = true;
  Ref<ui::RectTransform> scrollTransform;
  float Spacing = 375;
  float startoffset = 0;
  bool isDraging = false;
  int LargeScale = 300;
  int ScaleMultiplyer = 100;

  virtual void AssignContent() = 0;
  virtual void onFocusChanged(int itemIndex) = 0;
  virtual void onItemSelected() = 0;

  void Start() override;
  void Update() override;
  void OnDrag() {
    LerpH = false;
    LerpV = false;
    isDraging = true;
  }
  void DragEnd() { isDraging = false; }
  void setItemNumber(int itemIndex);
  // The index of the element nearest f; the first on ties; 0 for an empty array.
  static int FindNearest(float f, const std::vector<float>& array);

 protected:
  // Scales the items about the focus point; returns the item nearest the view's position.
  int ScaleItems(float focusOffset);

 private:
  void SnapStep();
};

class MinimalScrollViewController : public SnappingCarousel {
 public:
  static constexpr float FocusOffset = 105.11f;  // world x the largest item stands at, negated
  void FixedUpdate() override;
};

class ScrollViewController : public SnappingCarousel {
 public:
  static constexpr int WarmSizes[] = {60, 70, 80, 90, 96, 100};

  float enlargeOffset = 105.11f;
  Ref<ui::Text> CharacterName, Description;
  Ref<GameObject> NextParent, NextButton, NextLMPButton, NextTournament, DunkText, BuyButton, CoinBuyButton;
  Ref<ui::Text> BuyPrice, CoinBuyPrice;
  int itemIndex = -1;
  int previousItemIndex = -1;
  std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!.01234567890$*-";
  std::shared_ptr<Font> font;

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void ServerManager_onPurchaseMade(const std::string&) { onFocusChanged(previousItemIndex); }

 private:
  Routine WarmGlyphs();
};

}  // namespace slamvik
