/*
 * Assembles a player's head, arm and jersey from sprites named after codes and numbers of the
 * player and the jersey. Draw() blanks the head layers, picks a jersey, reloads the sprite members
 * if it has both a sprite manager and a jersey, and places what it holds. If either is missing,
 * the face and the outlines come from members filled by an earlier draw. Place() is the common
 * route to the images and, unlike the base's placing, does not note them in `imageObjects`.
 */
#include "src/lockerroom/ui_player_face_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/profile/item_collection.h"
#include "src/shell/color_extensions.h"
#include "src/shell/color_utils.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
// Gives the expression part of a face sprite's name. Normal breaks out to the final return, which
// also serves a value outside the enum; having no default label lets a compiler warn about an
// expression added later.
const char* ExpressionName(Player::Expression e) {
  switch (e) {
    case Player::Expression::Happy:
      return "Happy";
    case Player::Expression::Smug:
      return "Smug";
    case Player::Expression::Shocked:
      return "Shocked";
    case Player::Expression::Angry:
      return "Angry";
    case Player::Expression::Dead:
      return "Dead";
    case Player::Expression::Normal:
      break;
  }
  return "Normal";
}
}  // namespace

void UIPlayerFaceController::Start() {
  if (drawOnAwake) Draw();
}

void UIPlayerFaceController::Place(std::string_view child, std::shared_ptr<const Sprite> sprite, Color colour) {
  if (ui::Image* image = FindImage(child)) Paint(*image, std::move(sprite), colour);
}

void UIPlayerFaceController::Place(std::string_view child, const std::shared_ptr<const Sprite>& sprite, int colour) {
  // Colour 0 is reserved for clearing and is not converted, so a null sprite with 0 blanks a
  // layer.
  Place(child, sprite, colour == 0 ? Cleared : ColorUtils::ColorFromInt(colour));
}

// Position, scale, rotation and flips are accepted to match the base's signature but ignored: a
// layer stays where its transform already is.
void UIPlayerFaceController::AssignSpriteToImage(std::string_view child, std::shared_ptr<const Sprite> sprite, float,
                                                 float, float, float, float, int colour, bool, bool) {
  Place(child, sprite, colour);
}

void UIPlayerFaceController::AssignSpriteToImage(std::string_view child, std::shared_ptr<const Sprite> sprite, float,
                                                 float, float, float, float, Color colour, bool, bool) {
  Place(child, std::move(sprite), colour);
}

// The override wins even without a catalogue, then comes the player's own jersey, then the first
// one listed. Null comes back when there is no override and the catalogue is absent or holds no
// jerseys; Draw() then loads no new sprites.
std::shared_ptr<Jersey> UIPlayerFaceController::ChooseJersey(const Player& player) const {
  if (overrideJersey) return overrideJersey;
  ItemCollection* catalogue = Catalogue();
  if (!catalogue) return nullptr;
  if (auto own = catalogue->GetJersey(player.Jersey)) return own;
  return catalogue->Jerseys.empty() ? nullptr : catalogue->Jerseys.front();
}

void UIPlayerFaceController::Draw() {
  // Blanking precedes the item test, so an item that is not a player leaves an empty head. Body
  // layers such as Jersey and Arm are not listed and hold their picture until another sprite
  // replaces it.
  for (const char* layer :
       {"Face",           "HeadwearOutline", "Headwear",    "FaceUnderlay", "LeftEye",     "RightEye",
        "LeftEar",        "RightEar",        "LeftEyebrow", "RightEyebrow", "Nose",        "Mouth",
        "Hair",           "Beard",           "Glasses",     "FaceOverlay",  "OutlineHead", "OutlineHair",
        "OutlineLeftEar", "OutlineRightEar", "HeadContour"})
    Place(layer, nullptr, 0);
  // Stays false if the item turns out not to be a player.
  faceDrawn = false;
  auto player = std::dynamic_pointer_cast<Player>(item);
  if (!player) return;
  auto jersey = ChooseJersey(*player);
  SpriteManager* sprites = Sprites();
  // Both are needed, because the skin and ring names below are built from the jersey's ring types.
  if (sprites && jersey) {
    auto character = [sprites](const std::string& name) -> std::shared_ptr<const Sprite> {
      return sprites->GetCharacterSprite(name);
    };
    // A player with short code "abc" and the Angry expression gives "abc_Angry"; the face and its
    // outline are looked up under this same name, so they change together.
    const std::string faceName = player->ShortCode + "_" + ExpressionName(expression);
    headwear = sprites->GetHeadwearSprite("Headwear" + std::to_string(player->Headwear));
    headwearOutline = sprites->GetHeadwearSprite("Outline" + std::to_string(player->Headwear));
    face = sprites->GetPlayerSprite(faceName);
    faceOutline = sprites->GetPlayerOutlineSprite(faceName);
    jerseyOutline = character("5_Male1");
    armOutline = character("4_Arm1");
    // A ring type selects a matching trio: an ArmRingType of 2 gives "Skin2", "InnerRing2" and
    // "OuterRing2". The neck draws on the same series through its own NeckRingType.
    armSkin = character("Skin" + std::to_string(jersey->ArmRingType));
    neckSkin = character("Skin" + std::to_string(jersey->NeckRingType));
    arm = character("Arm" + std::to_string(player->ArmType));
    jerseyBody = character("Male1");
    innerArmRing = character("InnerRing" + std::to_string(jersey->ArmRingType));
    outerArmRing = character("OuterRing" + std::to_string(jersey->ArmRingType));
    innerNeckRing = character("InnerRing" + std::to_string(jersey->NeckRingType));
    outerNeckRing = character("OuterRing" + std::to_string(jersey->NeckRingType));

    const Color skin = ColorUtils::ColorFromInt(player->SkinTone);
    // Skips a sprite that was not found, since passing null on would strip the layer of the sprite
    // it has.
    auto placeFound = [this](const char* child, const std::shared_ptr<const Sprite>& sprite, Color colour) {
      if (sprite) Place(child, sprite, colour);
    };
    placeFound("Headwear", headwear, ColorUtils::ColorFromInt(1));
    placeFound("ArmSkin", armSkin, skin);
    // Derived from the arm's skin colour, so a single SkinTone drives both.
    placeFound("NeckSkin", neckSkin, ColorExtensions::AdjustBrightness(skin, NeckDarkening));
    placeFound("Arm", arm, skin);
    placeFound("Jersey", jerseyBody, ColorUtils::ColorFromInt(jersey->ColorBase));
    placeFound("InnerArmRing", innerArmRing, ColorUtils::ColorFromInt(jersey->ColorArmInnerRing));
    placeFound("OuterArmRing", outerArmRing, ColorUtils::ColorFromInt(jersey->ColorArmOuterRing));
    placeFound("NeckInnerRing", innerNeckRing, ColorUtils::ColorFromInt(jersey->ColorNeckInnerRing));
    placeFound("NeckOuterRing", outerNeckRing, ColorUtils::ColorFromInt(jersey->ColorNeckOuterRing));
  }
  // The sprites held from this or an earlier draw.
  if (face) Place("Face", face, 1);
  // Outlines take the drawer's own `outlineColor` rather than a colour of the player or jersey.
  if (headwearOutline) Place("HeadwearOutline", headwearOutline, outlineColor);
  if (faceOutline) Place("FaceOutline", faceOutline, outlineColor);
  if (jerseyOutline) Place("JerseyOutline", jerseyOutline, outlineColor);
  if (armOutline) Place("ArmOutline", armOutline, outlineColor);
  // Tells that Draw() ran to its end with a player, not that a face sprite was found.
  faceDrawn = true;
  // The test of `face` is required: SetPivots() dereferences it without checking.
  if (usePivotOffset && face) SetPivots();
}

void UIPlayerFaceController::SetPivots() {
  // The sprite's local box: its centre against its half size moves the pivot onto the face.
  const Vector2 centre = (face->localMin() + face->localMax()) * 0.5f, half = face->size() * 0.5f;
  // A box with no width or height would make the division below fail to give a usable pivot, so
  // the rects are left alone.
  if (half.x == 0 || half.y == 0) return;
  // Gives the point where the sprite's origin lies inside its box, as a fraction. A box from
  // (-1,-1) to (3,1) has centre (1,0) and half size (2,1), so the pivot is (0.25, 0.5); a box
  // centred on the origin gives (0.5, 0.5).
  const Vector2 pivot{0.5f - 0.5f * centre.x / half.x, 0.5f - 0.5f * centre.y / half.y};
  for (const auto& ref : faceRectTransforms)
    if (ui::RectTransform* rt = ref) {
      // Pivot and position are both set outright, not added to the old values, so repeated draws
      // do not make the rects drift.
      rt->SetPivot(pivot);
      rt->transform().SetLocalPosition(PivotOffsetPosition);
    }
}

}  // namespace slamvik
