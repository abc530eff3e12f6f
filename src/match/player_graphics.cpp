/*
 * Picks avatars from a list by a forgiving index and copies single body-part sprites from an asset
 * to their renderers, leaving whatever was there when a piece is missing.
 */
#include "src/match/player_graphics.h"

#include <algorithm>

namespace slamvik {

PlayerDetails::PlayerDetails(const std::string&, float size, BodyType type)
    : playerSize(size), bodyType(type), randomiseMe(true) {}

std::shared_ptr<Sprite> SO_PlayerGraphicDatabase::GetAvatar(int index) const {
  // An empty list must leave before the clamp, whose upper bound would be -1, below its lower
  // bound.
  if (avatarSprites.empty()) return nullptr;
  int last = static_cast<int>(avatarSprites.size()) - 1;
  // With three sprites, index 7 gives sprite 2 and index -4 gives sprite 0.
  return avatarSprites[static_cast<size_t>(std::clamp(index, 0, last))];
}

void PlayerGraphics::SetPartGraphic(const SO_PlayerGraphicAsset* asset, BodyPart part) {
  if (!asset) return;
  auto put = [](const Ref<SpriteRenderer>& renderer, const std::shared_ptr<Sprite>& sprite) {
    // A part without a sprite in the asset keeps its former one, so looks can be layered from
    // incomplete assets.
    if (renderer && sprite) renderer->SetSprite(sprite);
  };
  switch (part) {
    case BodyPart::head:
      put(headSR, asset->head);
      break;
    case BodyPart::face:
      put(faceSR, asset->face);
      break;
    case BodyPart::torso:
      put(torsoSR, asset->torso);
      break;
    case BodyPart::jersey:
      put(jerseySR, asset->jersey);
      break;
    case BodyPart::logo:
      put(logoSR, asset->logo);
      break;
    case BodyPart::ballArm:
      put(ballArmSR, asset->ballArm);
      break;
    case BodyPart::backArm:
      put(backArmSR, asset->backArm);
      break;
    case BodyPart::pelvis:
      put(pelvisSR, asset->pelvis);
      break;
    case BodyPart::leftLeg:
      put(leftLegSR, asset->leftLeg);
      break;
    case BodyPart::rightLeg:
      put(rightLegSR, asset->rightLeg);
      break;
    case BodyPart::sneaker:
      put(leftSneakerSR, asset->sneaker);
      put(rightSneakerSR, asset->sneaker);
      break;
    case BodyPart::tail:
      put(tailSR, asset->tail);
      break;
    case BodyPart::full:
      // No single renderer stands for the whole body, so this changes nothing.
      break;
  }
}

}  // namespace slamvik
