/*
 * Tints the parts of a pair of pants and lays one overlay sprite on both legs. Nothing is cleared
 * beforehand: the tinted parts keep their sprites, and both overlay layers are overwritten on each
 * draw, whether or not a sprite was found.
 */
#include "src/lockerroom/ui_pants_controller.h"

#include "engine/ui/image.h"
#include "src/profile/pants.h"
#include "src/shell/color_utils.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

void UIPantsController::Draw() {
  auto pants = std::dynamic_pointer_cast<Pants>(item);
  if (!pants) return;
  AssignColourToSprite("Shorts", ColorUtils::ColorFromInt(pants->ColorBase));
  AssignColourToSprite("LegTop", ColorUtils::ColorFromInt(pants->ColorLegTop));
  AssignColourToSprite("LegLower", ColorUtils::ColorFromInt(pants->ColorLegLower));
  AssignColourToSprite("BeltTop", ColorUtils::ColorFromInt(pants->ColorBeltTop));
  AssignColourToSprite("BeltLower", ColorUtils::ColorFromInt(pants->ColorBeltLower));
  SpriteManager* sprites = Sprites();
  // Legs use the jersey's overlay series, so a LegOverlay1 of 2 looks up "JerseyOverlay2".
  auto overlay = sprites ? sprites->GetJerseySprite("JerseyOverlay" + std::to_string(pants->LegOverlay1)) : nullptr;
  // Without a sprite the colour must be Cleared too, since Paint() would otherwise give the empty
  // image the overlay's colour.
  const Color colour = overlay ? ColorUtils::ColorFromInt(pants->ColorLegOverlay1) : Cleared;
  AssignSpriteToImage("Shorts/OverlayL", overlay, colour);
  AssignSpriteToImage("Shorts/OverlayR", overlay, colour);
  if (ui::Image* logo = slamvikLogo) logo->SetColor(ColorUtils::ColorFromInt(pants->ColorNumber));
  ShowLockedPanel();
}

}  // namespace slamvik
