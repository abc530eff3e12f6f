/*
 * Shared painting helpers for the item drawers. A path is resolved to a child image, Paint() sets
 * its sprite, colour and material, and the Color overload of AssignSpriteToImage() notes the image
 * in `imageObjects`. The integer overload and ClearLayers() both go through that overload, so
 * cleared layers are noted too.
 */
#include "src/lockerroom/ui_item_controller.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "src/profile/item_collection.h"
#include "src/shell/color_utils.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

void UIItemController::AssignSpriteToImage(std::string_view, std::shared_ptr<const Sprite>, float, float, float, float,
                                           float, int, bool, bool) {}

ui::Image* UIItemController::FindImage(std::string_view child) {
  GameObject* go = ui::FindByPath(gameObject(), child);
  return go ? go->GetComponent<ui::Image>() : nullptr;
}

Color UIItemController::Grey(Color c) {
  // The weights add up to 1, so white stays white, while pure red (1,0,0) becomes 0.299 in each
  // channel.
  const float g = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {g, g, g, 1};
}

void UIItemController::Paint(ui::Image& image, std::shared_ptr<const Sprite> sprite, Color colour) const {
  // Must be read before the move below: a moved-from shared_ptr is null, and the test would then
  // find no sprite every time.
  const bool hasSprite = sprite != nullptr;
  image.SetSprite(std::move(sprite));
  if (!hasSprite) {
    // Grey mode is bypassed here because Grey() returns alpha 1, which would turn a cleared layer
    // from transparent into opaque black.
    image.SetColor(colour);
  } else if (drawGrayscale) {
    image.SetColor(Grey(colour));
    // With no grey material set, the image keeps the material it has; the coloured branch, by
    // contrast, assigns the default even when it is null.
    if (grayScaleMaterial) image.SetMaterial(grayScaleMaterial);
  } else {
    image.SetColor(colour);
    image.SetMaterial(defaultMaterial);
  }
}

void UIItemController::AssignSpriteToImage(std::string_view child, std::shared_ptr<const Sprite> sprite, Color colour) {
  ui::Image* image = FindImage(child);
  if (!image) return;
  Paint(*image, std::move(sprite), colour);
  // Compared by image address, so drawing the same layer again does not lengthen the list.
  auto same = [image](const Ref<ui::Image>& known) { return known.get() == image; };
  if (std::none_of(imageObjects.begin(), imageObjects.end(), same)) imageObjects.emplace_back(image);
}

void UIItemController::AssignSpriteToImage(std::string_view child, std::shared_ptr<const Sprite> sprite, int colour) {
  AssignSpriteToImage(child, std::move(sprite), ColorUtils::ColorFromInt(colour));
}

void UIItemController::AssignColourToSprite(std::string_view child, Color colour) {
  if (ui::Image* image = FindImage(child)) image->SetColor(colour);
}

void UIItemController::ClearLayers(std::initializer_list<std::string_view> children) {
  for (std::string_view child : children) AssignSpriteToImage(child, nullptr, Cleared);
}

void UIItemController::ShowLockedPanel() {
  if (lockedPanel) lockedPanel->SetActive(drawLocked);
}

SpriteManager* UIItemController::Sprites() { return SpriteManager::HasCurrent() ? SpriteManager::Current() : nullptr; }

ItemCollection* UIItemController::Catalogue() {
  return ItemCollection::HasCurrent() ? ItemCollection::Current() : nullptr;
}

}  // namespace slamvik
