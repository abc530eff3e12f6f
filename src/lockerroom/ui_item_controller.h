#pragma once
// Base of the interface item drawers. An item is never one picture: a drawer object holds
// named child images (paths under the drawer, "Jersey/BaseMask/OverlayL"), and each kind's
// Draw() gives them sprites from the sprite catalogue and colours from the catalogue item.
// A caller sets `item` and the flags, then calls Draw().
//
// "Clearing" a layer puts no sprite and the colour (0,0,0,0) on it: it draws nothing.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_types.h"
#include "src/profile/item.h"
#include "src/slamvik.h"

namespace engine::ui {
class Image;
}

namespace slamvik {

class SpriteManager;
class ItemCollection;

class UIItemController : public Component {
 public:
  static constexpr Color Cleared{0, 0, 0, 0};

  virtual void Draw() {}
  // The placing with a pose; the base ignores it (the face drawer places through it).
  virtual void AssignSpriteToImage(std::string_view child, std::shared_ptr<const Sprite> sprite, float posX, float posY,
                                   float scaleX, float scaleY, float rotation, int colour, bool flipH, bool flipV);
  // Puts the sprite on the child's image: no sprite sets only the colour; in grey the colour's
  // luminance at full opacity with the grey material; else the colour with the default
  // material (none when not set). A missing child or image is skipped.
  void AssignSpriteToImage(std::string_view child, std::shared_ptr<const Sprite> sprite, Color colour);
  void AssignSpriteToImage(std::string_view child, std::shared_ptr<const Sprite> sprite, int colour);
  void AssignColourToSprite(std::string_view child, Color colour);

  Ref<GameObject> lockedPanel;
  std::shared_ptr<Item> item;
  std::vector<Ref<ui::Image>> imageObjects;  // images given a sprite, each once
  Color outlineColor{0.12f, 0.1f, 0.16f, 1};
  bool drawGrayscale = false;
  bool drawLocked = false;
  std::shared_ptr<Material> grayScaleMaterial, defaultMaterial;

  // What every drawer's template sets; each kind adds its own.
  static constexpr auto DrawerJsonFields() {
    return std::tuple{JsonField{"outlineColor", &UIItemController::outlineColor},
                      JsonField{"drawGrayscale", &UIItemController::drawGrayscale},
                      JsonField{"drawLocked", &UIItemController::drawLocked},
                      JsonField{"grayScaleMaterial", &UIItemController::grayScaleMaterial},
                      JsonField{"defaultMaterial", &UIItemController::defaultMaterial}};
  }
  static auto DrawerLayoutRefs() { return std::tuple{ui::LayoutRef{"lockedPanel", &UIItemController::lockedPanel}}; }

 protected:
  ui::Image* FindImage(std::string_view child);
  // The sprite, then the colour and material of the placing rule (without recording).
  void Paint(ui::Image& image, std::shared_ptr<const Sprite> sprite, Color colour) const;
  void ClearLayers(std::initializer_list<std::string_view> children);
  void ShowLockedPanel();
  // The grey of a colour as drawn in grey mode: its luminance, opaque.
  static Color Grey(Color c);
  // Nothing when there is no catalogue yet (tests and tools draw without one).
  static SpriteManager* Sprites();
  static ItemCollection* Catalogue();
};

}  // namespace slamvik
