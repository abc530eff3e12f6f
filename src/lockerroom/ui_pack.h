#pragma once
// The art of a pack: its background and its white label, on world sprites, interface
// images, or both (each target optional).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/profile/pack.h"
#include "src/slamvik.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace engine

namespace slamvik {

class UIPack final : public Component {
 public:
  static constexpr const char* LabelSuffix = "_White";

  void Draw(const Pack& pack);

  Ref<SpriteRenderer> bgSpriteRenderer, labelSpriteRenderer;
  Ref<ui::Image> bgImage, labelImage;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"bgSpriteRenderer", &UIPack::bgSpriteRenderer},
                      ui::LayoutRef{"labelSpriteRenderer", &UIPack::labelSpriteRenderer},
                      ui::LayoutRef{"bgImage", &UIPack::bgImage}, ui::LayoutRef{"labelImage", &UIPack::labelImage}};
  }
};

}  // namespace slamvik
