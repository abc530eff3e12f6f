#pragma once
// The small builders the bench's trees made in code share: a sheet's sprite, a rectangle, a
// picture and a bold centred label, set as the layouts set them.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace slamvik::bench {

// A sprite of one of the baked sheets, as layouts name them ("Sheet#Sprite").
inline std::shared_ptr<const engine::Sprite> SheetSprite(const char* sheet, const char* sprite) {
  return engine::SpriteSheets::Find(std::string("Art/SpriteSheets/") + sheet, sprite);
}

// A centred rectangle, or one stretched over its parent.
inline engine::ui::RectTransform& Node(const char* name, engine::GameObject& parent, engine::Vector2 pos,
                                       engine::Vector2 size, bool stretch = false) {
  auto& rt = engine::ui::RectTransform::Create(name, &parent.transform());
  if (stretch) {
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
  }
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return rt;
}

inline engine::GameObject& Obj(engine::ui::RectTransform& rt) { return rt.gameObject(); }

inline engine::ui::Image& Picture(engine::GameObject& go, const std::shared_ptr<const engine::Sprite>& sprite,
                                  bool sliced, bool raycast, engine::Color color = engine::Color::white(),
                                  bool preserve = false) {
  auto* image = go.AddComponent<engine::ui::Image>();
  image->SetSprite(sprite);
  if (sliced) {
    image->SetType(engine::ui::Image::Type::Sliced);
    image->SetSliceBorder({24, 24, 24, 24});
  }
  image->SetRaycastTarget(raycast);
  image->SetColor(color);
  image->SetPreserveAspect(preserve);
  return *image;
}

inline engine::ui::Text& Words(engine::GameObject& go, const char* text, int size,
                               engine::Color color = engine::Color::white()) {
  auto* t = go.AddComponent<engine::ui::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(engine::TextAnchor::MiddleCenter);
  t->SetRaycastTarget(false);
  t->SetFontStyle(engine::ui::FontStyle::Bold);
  return *t;
}

}  // namespace slamvik::bench
