// The kit layers (jersey with its number, emblem and badge; pants; boots) and the outlines of
// PlayerCharacterSpriteController.

#include "engine/culture/text_case.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/profile/player.h"
#include "src/shell/color_extensions.h"
#include "src/shell/color_utils.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
// Dresses the rig in the jersey, pants and boots records, then draws the outlines round whatever
// layers are present. Each kit step clears renderers, looks its sprites up in the catalogue by
// built names, stores them in the controller's sprite slots and assigns them to the child paths
// with the body type's placements. The slots are the shared state: DrawOutlines works from them
// and not from the records, so it has to follow the steps that fill them. The steps use the
// current SpriteManager directly, so a catalogue must be running before they are called.
constexpr const char* SlamvikEmblem = "SLAMVIK2";

// "<second part of the boots' name>_15" in matches, "_12" in menus; nothing for a name without "_".
std::shared_ptr<Sprite> BootOutlineSprite(const Sprite& bootsSprite, bool gameplay) {
  const std::string& name = bootsSprite.name();
  size_t split = name.find('_');
  if (split == std::string::npos) return nullptr;
  // Takes the second part of the name: "Zephyr_Volt_2" becomes "Volt_2" here and "Volt" on the
  // next line, giving "Volt_15" in a match. With a single "_" the second find returns npos, and
  // substr then keeps the whole rest, so "Zephyr_1" gives "1_15".
  std::string base = name.substr(split + 1);
  base = base.substr(0, base.find('_'));
  return SpriteManager::Current()->GetBootsSprite(base + (gameplay ? "_15" : "_12"));
}
}  // namespace

// Looks the text up afresh on each call, under the first jersey parent only. A missing parent,
// child or TextMesh gives null, so callers test the result.
TextMesh* PlayerCharacterSpriteController::NumberText() const {
  if (jerseyParents.empty() || !jerseyParents.front()) return nullptr;
  Transform* t = jerseyParents.front()->transform().Find(PlayerNumberPath);
  return t ? t->gameObject().GetComponent<TextMesh>() : nullptr;
}

void PlayerCharacterSpriteController::ShowNumber(bool shown) {
  if (TextMesh* text = NumberText()) text->SetEnabled(shown);
}

// ---- jersey ----

void PlayerCharacterSpriteController::DrawJersey() {
  // Returns before anything is cleared, so a missing record or missing settings leaves the earlier
  // jersey in place.
  if (!jersey || !player || !bodyTypeSettings) return;
  // Clearing comes first because several layers below are assigned only when they have a sprite.
  // Without it, changing from a hooded jersey to one without a hood would leave the old hood
  // showing.
  for (const Paths* list :
       {&jerseyBaseRenderers, &jerseySkinRenderers, &jerseyInnerRingRenderers, &jerseyOuterRingRenderers,
        &jerseyOverlayRenderers, &jerseyOverlay2Renderers, &jerseyEmblemRenderers, &jerseyHoodRenderers,
        &jerseyNecklineRenderers, &jerseyBadgeRenderers})
    AssignNulls(jerseyParents, *list);
  // The number is text, not one of the collected sprite renderers: it follows the character's
  // sorting offset and layer once, on the first jersey draw.
  if (TextMesh* text = NumberText(); text && !numberSortingSet_) {
    // The offset is added to the text's present order, so a second pass would add it again: order
    // 5 with offset 100 must end at 105, not 205 after a redraw. The flag is set only once a text
    // has been found, so a rig that gains its number later still gets the offset.
    numberSortingSet_ = true;
    if (SortingOrderOffset != 0) text->SetSortingOrder(text->sortingOrder() + SortingOrderOffset);
    if (!SortingLayerName.empty()) text->SetSortingLayerName(SortingLayerName);
  }
  if (silhouette) {
    ShowNumber(false);
    return;
  }

  SpriteManager* sm = SpriteManager::Current();
  const Jersey& j = *jersey;
  const BodyTypeSettings& b = *bodyTypeSettings;
  // Must be read before the slot is overwritten below; it tells the sleeve step at the end whether
  // the previous draw had covered the arm accessories.
  const bool hadSleeve = jerseySleeve != nullptr;
  jerseyBase = sm->GetCharacterSprite(b.JerseyShortcode);
  // Inner ring, outer ring and skin share one type number per opening, so the three pieces match:
  // ArmRingType 3 asks for "InnerRing3", "OuterRing3" and "Skin3". The neck does the same with its
  // own type.
  jerseyInnerArmRing = sm->GetCharacterSprite(Numbered("InnerRing", j.ArmRingType));
  jerseyInnerNeckRing = sm->GetCharacterSprite(Numbered("InnerRing", j.NeckRingType));
  jerseyOuterArmRing = sm->GetCharacterSprite(Numbered("OuterRing", j.ArmRingType));
  jerseyOuterNeckRing = sm->GetCharacterSprite(Numbered("OuterRing", j.NeckRingType));
  jerseyArmSkin = sm->GetCharacterSprite(Numbered("Skin", j.ArmRingType));
  jerseyNeckSkin = sm->GetCharacterSprite(Numbered("Skin", j.NeckRingType));
  jerseyOverlay = sm->GetJerseySprite(Numbered("JerseyOverlay", j.Overlay));
  jerseyOverlay2 = sm->GetJerseySprite(Numbered("JerseyBodyOverlay", j.Overlay2));
  // 0 means the layer is absent. The names hold "_", so the sheet keyed by first parts never
  // has them; the layers stay empty until that is settled.
  jerseySleeve = j.Sleeve != 0 ? sm->GetJerseySprite(Numbered("Sleeve_", j.Sleeve)) : nullptr;
  jerseyHood = j.Hood != 0 ? sm->GetJerseySprite(Numbered("Hood_", j.Hood)) : nullptr;
  jerseyNeckline = j.NeckLine != 0 ? sm->GetJerseySprite(Numbered("Sleeve_", j.NeckLine)) : nullptr;
  jerseyBadge = sm->GetJerseySprite(Numbered("JerseyBadge", j.BadgeType));
  // Upper case also matters for the comparison with SlamvikEmblem further down, which is exact.
  jerseyEmblem = emblem ? sm->GetTeamEmblemSprite(Culture::ToUpper(emblem->ShortCode)) : nullptr;

  if (TextMesh* text = NumberText()) {
    // Undoes the hiding done by an earlier silhouette draw.
    text->SetEnabled(true);
    text->SetText(std::to_string(player->PlayerNumber));
    text->SetColor(ColorUtils::ColorFromInt(j.ColorNumber));
    if (FlipText) text->transform().SetLocalRotation(Quaternion::Euler({0, 180, 0}));
  }

  const int skin = player->SkinTone;
  // The neck opening is drawn darker than the arm's. The darkened shade is turned back into a
  // colour number because atNeck takes a number, as the records do.
  const int neckSkin =
      ColorUtils::ColorToInt(ColorExtensions::AdjustBrightness(ColorUtils::ColorFromInt(skin), -0.15f));
  AssignSprites(jerseyParents, jerseyBaseRenderers, jerseyBase, j.ColorBase, 0, b.JerseyXOffset, b.JerseyYOffset,
                b.JerseyXScale, b.JerseyYScale);
  // Each list holds the arm's path first and the neck's second.
  auto atArm = [&](const Paths& list, const std::shared_ptr<Sprite>& sprite, int colour) {
    // The list is read with at(), so an empty one throws instead of being skipped; atNeck likewise
    // needs a second entry.
    AssignSprites(jerseyParents, list.at(0), sprite, colour, 0, b.JerseyArmXOffset, b.JerseyArmYOffset,
                  b.JerseyArmXScale, b.JerseyArmYScale);
  };
  auto atNeck = [&](const Paths& list, const std::shared_ptr<Sprite>& sprite, int colour) {
    AssignSprites(jerseyParents, list.at(1), sprite, colour, 0, b.JerseyNeckXOffset, b.JerseyNeckYOffset,
                  b.JerseyNeckXScale, b.JerseyNeckYScale);
  };
  atArm(jerseyInnerRingRenderers, jerseyInnerArmRing, j.ColorArmInnerRing);
  atNeck(jerseyInnerRingRenderers, jerseyInnerNeckRing, j.ColorNeckInnerRing);
  atArm(jerseyOuterRingRenderers, jerseyOuterArmRing, j.ColorArmOuterRing);
  atNeck(jerseyOuterRingRenderers, jerseyOuterNeckRing, j.ColorNeckOuterRing);
  atArm(jerseySkinRenderers, jerseyArmSkin, skin);
  atNeck(jerseySkinRenderers, jerseyNeckSkin, neckSkin);
  AssignSprites(jerseyParents, jerseyOverlayRenderers, jerseyOverlay, j.ColorOverlay, 0, b.JerseyOverlayXOffset,
                b.JerseyOverlayYOffset, b.JerseyOverlayXScale, b.JerseyOverlayYScale,
                MaskInteraction::VisibleInsideMask);
  AssignSprites(jerseyParents, jerseyOverlay2Renderers, jerseyOverlay2, j.ColorOverlay2, 0, b.JerseyOverlay2XOffset,
                b.JerseyOverlay2YOffset, b.JerseyOverlay2XScale, b.JerseyOverlay2YScale,
                MaskInteraction::VisibleInsideMask);

  // Only a kit jersey carries the team's emblem; one without a sprite shows ours in the number
  // colour.
  if (j.KitItem) {
    // Colour 1 keeps a team emblem's own colours. The test below compares names too, so a team
    // whose own emblem is SLAMVIK2 gets the number colour just like a team without a sprite.
    int colour = 1;
    if (!jerseyEmblem || jerseyEmblem->name() == SlamvikEmblem) {
      jerseyEmblem = sm->GetTeamEmblemSprite(SlamvikEmblem);
      colour = j.ColorNumber;
    }
    if (jerseyEmblem) {
      // A negative x scale mirrors the emblem. It still counts as non-zero, so the placement is
      // applied: 0.5 becomes -0.5 with the offsets unchanged.
      AssignSprites(jerseyParents, jerseyEmblemRenderers, jerseyEmblem, colour, 0, b.JerseyEmblemXOffset,
                    b.JerseyEmblemYOffset, DrawFlipped ? -b.JerseyEmblemXScale : b.JerseyEmblemXScale,
                    b.JerseyEmblemYScale);
      // Hidden only once an emblem has really been assigned; if even the fallback has no sprite,
      // the logo object stays as it was.
      if (jerseySlamvikLogo) jerseySlamvikLogo->SetActive(false);
    }
    AssignSprites(jerseyParents, jerseyBadgeRenderers, jerseyBadge, 1, 0, b.JerseyBadgeXOffset, b.JerseyBadgeYOffset,
                  b.JerseyBadgeXScale, b.JerseyBadgeYScale);
  } else {
    if (jerseySlamvikLogo) jerseySlamvikLogo->SetActive(false);
    // Only the renderers are emptied. The jerseyEmblem slot keeps the sprite looked up above, so a
    // filled slot does not mean that an emblem is showing.
    AssignSprites(jerseyParents, jerseyEmblemRenderers, nullptr, 1);
  }

  // The sleeve borrows the accessory renderers on both arms and replaces what they show, but
  // leaves the leftArmAccessory and rightArmAccessory slots alone. The branch below relies on that
  // to restore them.
  if (jerseySleeve) {
    AssignSprites(armParents, armLeftAccessoryRenderers, jerseySleeve, 1);
    AssignSprites(armParents, armRightAccessoryRenderers, jerseySleeve, 1);
  } else if (hadSleeve) {
    // The last jersey's sleeve sat where the accessory set's arm pieces go: give them back.
    AssignNulls(armParents, armLeftAccessoryRenderers);
    AssignNulls(armParents, armRightAccessoryRenderers);
    // The sprite comes from the slot and the colour from the accessory set; if either is missing,
    // this arm's renderers stay empty.
    if (leftArmAccessory && accessorySet)
      AssignSprites(armParents, armLeftAccessoryRenderers, leftArmAccessory, accessorySet->LeftArmAccessoryCol);
    if (rightArmAccessory && accessorySet)
      AssignSprites(armParents, armRightAccessoryRenderers, rightArmAccessory, accessorySet->RightArmAccessoryCol);
  }
  // Neckline and hood pass no scales, and zero scales mean no placement, so both stay where the
  // rig puts them.
  if (jerseyNeckline) AssignSprites(jerseyParents, jerseyNecklineRenderers, jerseyNeckline, j.ColorNeckline);
  if (jerseyHood) AssignSprites(jerseyParents, jerseyHoodRenderers, jerseyHood, j.ColorHood);
}

// ---- pants ----

void PlayerCharacterSpriteController::DrawPants() {
  // Unlike the jersey, the pants need no player: no colour or sprite here depends on one.
  if (!pants || !bodyTypeSettings) return;
  AssignNulls(pelvisParents, pantsPelvisRenderers);
  AssignNulls(pelvisParents, pantsOverlayRenderers);
  if (silhouette) return;

  SpriteManager* sm = SpriteManager::Current();
  const Pants& p = *pants;
  const BodyTypeSettings& b = *bodyTypeSettings;
  pantsPelvis = sm->GetCharacterSprite("Pelvis1");
  pantsShorts = sm->GetCharacterSprite("Shorts1");
  pantsBelt = sm->GetCharacterSprite("Belt1");
  // One strip sprite serves five layers, three belts and two leg trims, which differ only in
  // colour and placement.
  pantsTrim = pantsBelt;
  // The leg overlay shares the jersey's overlay names: LegOverlay1 of 4 asks for "JerseyOverlay4",
  // the same sprite a jersey with Overlay 4 uses.
  pantsOverlay = sm->GetJerseySprite(Numbered("JerseyOverlay", p.LegOverlay1));

  AssignSprites(pelvisParents, pantsPelvisRenderers, pantsPelvis, p.ColorBase, 0, b.PelvisXOffset, b.PelvisYOffset,
                b.PelvisXScale, b.PelvisYScale);
  AssignSprites(pelvisParents, pantsShortsRenderers, pantsShorts, p.ColorBase);
  AssignSprites(pelvisParents, pantsBeltRenderers, pantsBelt, p.ColorBeltTop, 0, b.BeltXOffset, b.BeltYOffset,
                b.BeltXScale, b.BeltYScale);
  AssignSprites(pelvisParents, pantsBeltsUpperRenderers, pantsBelt, p.ColorBeltTop, 0, b.BeltUpperXOffset,
                b.BeltUpperYOffset, b.BeltUpperXScale, b.BeltUpperYScale);
  AssignSprites(pelvisParents, pantsBeltsLowerRenderers, pantsBelt, p.ColorBeltLower, 0, b.BeltLowerXOffset,
                b.BeltLowerYOffset, b.BeltLowerXScale, b.BeltLowerYScale);
  AssignSprites(pelvisParents, pantsTrimUpperRenderers, pantsTrim, p.ColorLegTop, 0, b.ShortsUpperXOffset,
                b.ShortsUpperYOffset, b.ShortsUpperXScale, b.ShortsUpperYScale);
  AssignSprites(pelvisParents, pantsTrimLowerRenderers, pantsTrim, p.ColorLegLower, 0, b.ShortsLowerXOffset,
                b.ShortsLowerYOffset, b.ShortsLowerXScale, b.ShortsLowerYScale);
  // The five zeros are the layer offset, the offsets and the scales, spelled out only to reach the
  // mask argument. With zero scales the rig's own placement stays.
  AssignSprites(pelvisParents, pantsOverlayRenderers, pantsOverlay, p.ColorLegOverlay1, 0, 0, 0, 0, 0,
                MaskInteraction::VisibleInsideMask);
}

// ---- boots ----

void PlayerCharacterSpriteController::DrawBoots() {
  // Cleared before the checks, so a character without boots, or a silhouette, does not keep the
  // last pair.
  AssignNulls(bootsParents, bootBaseRenderers);
  if (!boots || silhouette) return;
  bootsBase = SpriteManager::Current()->GetBootsSprite(boots->ShortCode);
  // The slot is now empty, so DrawOutlines skips the boots as well.
  if (!bootsBase) return;
  AssignSprites(bootsParents, bootBaseRenderers, bootsBase, 1);
  // Drawn here so that redrawing the boots alone also changes their outline. These renderers are
  // not added to allOutlines; DrawOutlines assigns the outline again and collects them.
  bootsOutline = BootOutlineSprite(*bootsBase, gameplayCharacter);
  AssignSprites(bootsParents, bootOutlineRenderers, bootsOutline, outlineColor);
}

// ---- outlines ----

void PlayerCharacterSpriteController::DrawOutlines() {
  // Every block below is skipped when its part is absent, so old outlines have to be removed first
  // or they would stay round parts that are gone.
  for (const auto& [parents, list] : {std::pair{&neckParents, &faceOutlineRenderers},
                                      {&neckParents, &headwearOutlineRenderers},
                                      {&armParents, &armRightOutlineRenderers},
                                      {&armParents, &armLeftOutlineRenderers},
                                      {&armParents, &leftArmOverlay2OutlineRenderers},
                                      {&armParents, &rightArmOverlay2OutlineRenderers},
                                      {&jerseyParents, &jerseyBaseOutlineRenderers},
                                      {&pelvisParents, &pantsPelvisOutlineRenderers},
                                      {&pelvisParents, &pantsShortsOutlineRenderers},
                                      {&pelvisParents, &pantsLegOutlineRenderers},
                                      {&bootsParents, &bootOutlineRenderers},
                                      {&pelvisParents, &tailOutlineRenderers}})
    AssignNulls(*parents, *list);

  // The prefix picks the outline variant. Matches use "11_" for everyone. Otherwise 86 inches or
  // more gives "4_", 71 or less gives "6_", and 72 to 85 keeps "5_", as do Female_Normal at any
  // height and a rig without a player.
  bodySize = "5_";
  if (gameplayCharacter) {
    bodySize = "11_";
  } else if (player && player->BodyType_ != Player::BodyType::Female_Normal) {
    int inches = player->GetHeightInches();
    if (inches >= 86)
      bodySize = "4_";
    else if (inches <= 71)
      bodySize = "6_";
  }

  SpriteManager* sm = SpriteManager::Current();
  // Built apart from allOutlines and moved in at the end, so a redraw replaces the list instead of
  // adding the same renderers twice.
  std::vector<Ref<SpriteRenderer>> collected;
  auto keep = [&collected](const std::vector<SpriteRenderer*>& found) {
    for (SpriteRenderer* r : found) collected.emplace_back(r);
  };
  // Puts the prefix before the layer's first name part: "Arm_2" with "5_" looks up "5_Arm". The
  // layer must not be null, so each caller checks its slot first; the result can be null when the
  // catalogue has no such sprite.
  auto sized = [&](const std::shared_ptr<Sprite>& layer) {
    return sm->GetCharacterSprite(bodySize + FirstPart(layer->name()));
  };
  const BodyTypeSettings* b = bodyTypeSettings.get();

  if (face) {
    // Looked up by the face's full name, expression included, without the size prefix. A changed
    // expression therefore needs its own outline.
    faceOutline = sm->GetPlayerOutlineSprite(face->name());
    keep(AssignSprites(neckParents, faceOutlineRenderers, faceOutline, outlineColor));
  }
  if (headwear && player) {
    headwearOutline = sm->GetHeadwearSprite(Numbered("Outline", player->Headwear));
    keep(AssignSprites(neckParents, headwearOutlineRenderers, headwearOutline, outlineColor));
  }
  if (arm) {
    armOutline = sized(arm);
    // Only the arm outlines are masked, and only with useGameplayHandOutlines set; both arms get
    // the same choice.
    auto mask = useGameplayHandOutlines ? MaskInteraction::VisibleInsideMask : MaskInteraction::None;
    keep(AssignSprites(armParents, armRightOutlineRenderers, armOutline, outlineColor, 0, 0, 0, 0, 0, mask));
    keep(AssignSprites(armParents, armLeftOutlineRenderers, armOutline, outlineColor, 0, 0, 0, 0, 0, mask));
  }
  // With no outline sprite found, the renderers stay cleared and are not collected. The arm,
  // shorts and leg blocks differ: they collect their renderers whatever the lookup returns.
  if (leftArmAccessory)
    if ((leftArmOverlay2Outline = sized(leftArmAccessory)))
      keep(AssignSprites(armParents, leftArmOverlay2OutlineRenderers, leftArmOverlay2Outline, outlineColor));
  if (rightArmAccessory)
    if ((rightArmOverlay2Outline = sized(rightArmAccessory)))
      keep(AssignSprites(armParents, rightArmOverlay2OutlineRenderers, rightArmOverlay2Outline, outlineColor));
  if (jerseyBase && b) {
    jerseyBaseOutline = sized(jerseyBase);
    // Uses the same offsets and scales as the jersey base in DrawJersey. The two must change
    // together or the outline slips off the shirt; the pelvis outline below follows DrawPants in
    // the same way.
    keep(AssignSprites(jerseyParents, jerseyBaseOutlineRenderers, jerseyBaseOutline, outlineColor, 0, b->JerseyXOffset,
                       b->JerseyYOffset, b->JerseyXScale, b->JerseyYScale));
  }
  if (pantsPelvis && b) {
    pantsPelvisOutline = sized(pantsPelvis);
    keep(AssignSprites(pelvisParents, pantsPelvisOutlineRenderers, pantsPelvisOutline, outlineColor, 0,
                       b->PelvisXOffset, b->PelvisYOffset, b->PelvisXScale, b->PelvisYScale));
  }
  if (pantsShorts) {
    pantsShortsOutline = sized(pantsShorts);
    keep(AssignSprites(pelvisParents, pantsShortsOutlineRenderers, pantsShortsOutline, outlineColor));
  }
  if (leg) {
    legOutline = sized(leg);
    keep(AssignSprites(pelvisParents, pantsLegOutlineRenderers, legOutline, outlineColor));
  }
  if (bootsBase)
    if ((bootsOutline = BootOutlineSprite(*bootsBase, gameplayCharacter)))
      keep(AssignSprites(bootsParents, bootOutlineRenderers, bootsOutline, outlineColor));
  if (tail && player) {
    // Chosen by the player's TailType number, not by the tail sprite's name, so TailType 2 asks
    // for "Outline2".
    tailOutline = sm->GetCharacterSprite(Numbered("Outline", player->TailType));
    keep(AssignSprites(pelvisParents, tailOutlineRenderers, tailOutline, outlineColor));
  }
  allOutlines = std::move(collected);
}

}  // namespace slamvik
