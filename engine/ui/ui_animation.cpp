/*
 * Fills one handler with functions that look up the component on the game object at each call,
 * then passes it to the animation module. Each function returns whether it found the component it
 * needs; if not, it changes nothing and leaves the output value as it was.
 */
#include "engine/ui/ui_animation.h"

#include "engine/animation/animated_properties.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void RegisterInterfaceAnimation() {
  static bool added = false;
  // The flag makes later calls do nothing, so the handler is not added twice.
  if (added) return;
  added = true;
  AnimatedPropertyHandler h;
  h.readColor = [](GameObject& go, Color& out) {
    auto* g = go.GetComponent<Graphic>();
    if (g) out = g->color();
    return g != nullptr;
  };
  h.writeColor = [](GameObject& go, Color c) {
    auto* g = go.GetComponent<Graphic>();
    if (g) g->SetColor(c);
    return g != nullptr;
  };
  h.writeSprite = [](GameObject& go, const std::shared_ptr<Sprite>& sprite) {
    auto* image = go.GetComponent<Image>();
    // A clip may write the same sprite again and again; only a different one reaches the setter.
    if (image && image->sprite() != sprite) image->SetSprite(sprite);
    return image != nullptr;
  };
  h.writeAlpha = [](GameObject& go, float alpha) {
    // A canvas group takes the alpha and the graphic on the same object is then left alone; the
    // graphic's fade alpha is the fallback.
    if (auto* group = go.GetComponent<CanvasGroup>()) {
      group->SetAlpha(alpha);
      return true;
    }
    auto* g = go.GetComponent<Graphic>();
    if (g) g->SetFadeAlpha(alpha);
    return g != nullptr;
  };
  h.readAnchoredPosition = [](GameObject& go, Vector2& out) {
    auto* rt = go.GetComponent<RectTransform>();
    if (rt) out = rt->anchoredPosition();
    return rt != nullptr;
  };
  h.writeAnchoredPosition = [](GameObject& go, Vector2 p) {
    auto* rt = go.GetComponent<RectTransform>();
    if (rt) rt->SetAnchoredPosition(p);
    return rt != nullptr;
  };
  h.writeEnabled = [](GameObject& go, bool on) {
    auto* g = go.GetComponent<Graphic>();
    if (g) g->SetEnabled(on);
    return g != nullptr;
  };
  AnimatedProperties::Add(std::move(h));
}

}  // namespace engine::ui
