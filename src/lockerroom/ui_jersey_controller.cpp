/*
 * Builds a jersey from overlays, kit details and flat part colours. Draw() clears the sprite
 * layers, looks up both overlays and the emblem, places what it found and then tints the parts
 * that keep their own sprites. The overlay members are replaced on each draw, while `emblemSprite`
 * can carry over from an earlier one.
 */
#include "src/lockerroom/ui_jersey_controller.h"

#include "engine/culture/text_case.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/profile/emblem.h"
#include "src/profile/item_collection.h"
#include "src/profile/jersey.h"
#include "src/shell/color_extensions.h"
#include "src/shell/color_utils.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
// Passed to AdjustBrightness() for the inside of the jersey. It is separate from
// `contourBrightness`, which merely has the same default, so changing one leaves the other alone.
constexpr float InnerJerseyDarkening = -0.2f;
}  // namespace

void UIJerseyController::Draw() {
  auto jersey = std::dynamic_pointer_cast<Jersey>(item);
  if (!jersey) return;
  // Layers that are only tinted further down, such as InnerJersey, BaseMask and the rings, are
  // left out on purpose of the code's order: clearing would remove sprites that nothing in Draw()
  // puts back.
  ClearLayers({"Outlines/JerseyOutline",
               "Outlines/LeftShoulderOutline",
               "Outlines/RightShoulderOutline",
               "Jersey",
               "Jersey/BaseMask/OverlayL",
               "Jersey/BaseMask/OverlayR",
               "Jersey/BaseMask/Overlay2",
               "Jersey/JerseyContour",
               "Jersey/JerseyStitching",
               "Jersey/JerseyEmblem",
               "LeftShoulder",
               "RightShoulder",
               "LeftShoulder/LeftShoulderOverlay",
               "RightShoulder/RightShoulderOverlay",
               "LeftShoulder/LeftShoulderStitching",
               "RightShoulder/RightShoulderStitching",
               "LeftShoulder/LeftShoulderContour",
               "RightShoulder/RightShoulderContour",
               "Contour",
               "Jersey/NeckSkin",
               "Jersey/ArmSkin"});
  SpriteManager* sprites = Sprites();
  // An Overlay of 4 looks up "JerseyOverlay4"; Overlay2 has its own series, "JerseyBodyOverlay"
  // plus the number.
  overlaySprite = sprites ? sprites->GetJerseySprite("JerseyOverlay" + std::to_string(jersey->Overlay)) : nullptr;
  bodyOverlaySprite =
      sprites ? sprites->GetJerseySprite("JerseyBodyOverlay" + std::to_string(jersey->Overlay2)) : nullptr;
  // An emblem id the catalogue does not know keeps the last draw's emblem. Emblem sprites are
  // named in upper case.
  if (ItemCollection* catalogue = Catalogue())
    if (auto emblem = catalogue->GetEmblem(jersey->Emblem); emblem && sprites)
      emblemSprite = sprites->GetTeamEmblemSprite(Culture::ToUpper(emblem->ShortCode));

  // One sprite and one colour serve both halves. Without a sprite the halves stay as transparent
  // as the clearing left them.
  if (overlaySprite) {
    AssignSpriteToImage("Jersey/BaseMask/OverlayL", overlaySprite, jersey->ColorOverlay);
    AssignSpriteToImage("Jersey/BaseMask/OverlayR", overlaySprite, jersey->ColorOverlay);
  }
  if (bodyOverlaySprite) AssignSpriteToImage("Jersey/BaseMask/Overlay2", bodyOverlaySprite, jersey->ColorOverlay2);

  ui::Text* number = playerNumberLabel;
  // Both branches set the logo and the label, because a drawer may show a kit jersey and then a
  // plain one, and neither of the two is reset by ClearLayers().
  if (jersey->KitItem) {
    // The emblem is looked up for each jersey but placed only on a kit one; otherwise its layer
    // stays cleared.
    if (emblemSprite) AssignSpriteToImage("Jersey/JerseyEmblem", emblemSprite, 1);
    if (ui::Image* logo = slamvikLogo) {
      logo->gameObject().SetActive(true);
      logo->SetColor(ColorUtils::ColorFromInt(jersey->ColorNumber));
    }
    if (number) number->SetText(KitNumber);
  } else {
    if (number) number->SetText("");
    if (slamvikLogo) slamvikLogo->gameObject().SetActive(false);
  }

  const Color base = ColorUtils::ColorFromInt(jersey->ColorBase);
  // From here on only colours are set: sprites and materials stay as they are, and `drawGrayscale`
  // has no effect on these parts. The inner jersey is derived from the base colour, so it follows
  // a change of ColorBase.
  AssignColourToSprite("Jersey/InnerJersey", ColorExtensions::AdjustBrightness(base, InnerJerseyDarkening));
  // Shares its colour with NeckOuterRing below, so the collar matches front and back.
  AssignColourToSprite("Jersey/RearRing", ColorUtils::ColorFromInt(jersey->ColorNeckOuterRing));
  AssignColourToSprite("Jersey/BaseMask", base);
  AssignColourToSprite("Jersey/ArmInnerRing", ColorUtils::ColorFromInt(jersey->ColorArmInnerRing));
  AssignColourToSprite("Jersey/ArmOuterRing", ColorUtils::ColorFromInt(jersey->ColorArmOuterRing));
  AssignColourToSprite("Jersey/NeckInnerRing", ColorUtils::ColorFromInt(jersey->ColorNeckInnerRing));
  AssignColourToSprite("Jersey/NeckOuterRing", ColorUtils::ColorFromInt(jersey->ColorNeckOuterRing));
  ShowLockedPanel();
}

}  // namespace slamvik
