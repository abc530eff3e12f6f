#pragma once
// Draws a cartoon player from catalogue records: a rig of child objects with sprite renderers
// (the match's ragdoll or the menus' display rig, src/match/player_look_rig.h) and this
// component on the rig's root. Sprites come from the sprite catalogue by name (SpriteManager),
// colours from the records' colour numbers (ColorUtils::ColorFromInt: 1 keeps a sprite's own
// colours), and placements from the body type's rig settings (BodyTypeSettings).
//
// Renderers are found by child path under named parent groups: every path of a list is tried
// under every parent of its group, and paths or parents that do not exist are skipped. A found
// child without a sprite renderer is skipped too. The kit layers and outlines are in
// player_character_sprite_controller_kit.cpp.
//
// Units: placements are local units of the part's parent; colours are 0..1 RGBA; flash times
// are seconds of game time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/draw_request.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "src/profile/accessory_set.h"
#include "src/profile/body_type_settings.h"
#include "src/profile/boots.h"
#include "src/profile/emblem.h"
#include "src/profile/jersey.h"
#include "src/profile/pants.h"
#include "src/profile/player.h"
#include "src/slamvik.h"

namespace slamvik {

class UserTeam;
class UserTeamPlayer;

enum class HandPose { Closed = 0, Open = 1, Point = 2, Thumb = 3 };
const char* HandPoseName(HandPose pose);

class PlayerCharacterSpriteController final : public Component {
 public:
  using Paths = std::vector<std::string>;
  using Parents = std::vector<Ref<GameObject>>;

  PlayerCharacterSpriteController();

  // Collects every sprite renderer under the root, active or not.
  void Awake() override;
  // Takes the default body type's settings, draws when DrawOnStart is set and shows the Normal
  // face unless the game has ended.
  void Start() override;
  // Ends a flash: the outlines go back to outlineColor.
  void OnDisable() override;

  // ---- items ----
  // Player, boots and accessory set from the slot; jersey, pants and emblem from the team's kit.
  // Nothing when either is missing. Draws nothing.
  void SetFromUserTeamPlayer(const UserTeamPlayer* userTeamPlayer, const UserTeam* userTeam);
  // All six records from the slot.
  void AssignFromUserTeamPlayer(const UserTeamPlayer* userTeamPlayer);
  // True when the slot's player or boots differ from the ones held; then takes both.
  bool RefreshPlayerItems(const UserTeamPlayer* userTeamPlayer);
  void HighlightPlayer(bool highlighted) { playerHighlighted = highlighted; }

  // ---- drawing ----
  // The whole character: scale, body, closed hands, jersey, pants, boots, shadow, outlines, and
  // the sorting on the first draw. Nothing without a player, the catalogue or the player's
  // body type settings. `layerOffset` is not used.
  void DrawCharacter(int layerOffset = 0);
  void SetScale();
  void DrawPlayer();
  void DrawFace();
  void DrawCharacterHands(HandPose front, HandPose back);
  void DrawJersey();
  void DrawPants();
  void DrawBoots();
  void DrawOutlines();
  void SetLayers();
  void SetShadowColor(Color colour);
  void HideSprites();
  void ShowSprites();
  void OccludeSprites(bool occlude) { occluded = occlude; }
  void SetEnabled(const Parents& parents, const Paths& paths, bool enabled);
  void SetOutlineSprites() {}

  // ---- expressions ----
  // Stores the expression (Dead as Angry) and shows the face "<ShortCode>_<expression>" when
  // the player-face catalogue holds it, the "_Dead" face included; otherwise the face stays
  // until the next redraw, which shows the stored expression.
  void SetExpression(Player::Expression e);
  // Normal, Happy, Smug, Shocked, Angry, Normal, ... (Dead stays), then redraws the face.
  void ChangeExpression();
  void SetGameEndedToStopExpressionChange(bool ended) { isGameEnded = ended; }

  // ---- outlines ----
  void FlashPlayer();
  void FlashPlayerTest() { FlashPlayer(); }
  // Toggles the outlines between `colour` and outlineColor, waiting `speed` seconds between
  // toggles, until a timer grown by one frame step per toggle passes `duration`.
  void FlashPlayer(float duration, float speed, Color colour);
  void UpdateOutlineColor(Color colour, bool setTopLayer = false);
  Color GetContourColor(int colourNumber) const;

  // ---- placement primitives ----
  // For every parent and path found: sprite (may be none), white then the colour; then the
  // placement (both scales non-zero and useBodyTypeSettings) or the stretch to the parent's
  // renderer; the mask interaction; a sprite mask on the child takes the sprite.
  std::vector<SpriteRenderer*> AssignSprites(const Parents& parents, const Paths& paths,
                                             const std::shared_ptr<Sprite>& sprite, int colourNumber,
                                             int layerOffset = 0, float xOffset = 0, float yOffset = 0,
                                             float xScale = 0, float yScale = 0,
                                             MaskInteraction mask = MaskInteraction::None,
                                             bool stretchToParent = false);
  std::vector<SpriteRenderer*> AssignSprites(const Parents& parents, const Paths& paths,
                                             const std::shared_ptr<Sprite>& sprite, Color colour, int layerOffset = 0,
                                             float xOffset = 0, float yOffset = 0, float xScale = 0, float yScale = 0,
                                             MaskInteraction mask = MaskInteraction::None,
                                             bool stretchToParent = false);
  void AssignSprites(const Parents& parents, const std::string& path, const std::shared_ptr<Sprite>& sprite,
                     int colourNumber, int layerOffset = 0, float xOffset = 0, float yOffset = 0, float xScale = 0,
                     float yScale = 0, MaskInteraction mask = MaskInteraction::None);
  void AssignNulls(const Parents& parents, const Paths& paths);
  void AssignColor(const Parents& parents, const Paths& paths, int colourNumber);

  // The sprite renderers the paths reach (tests and the kit steps).
  std::vector<SpriteRenderer*> Renderers(const Parents& parents, const Paths& paths) const;
  // The first name part before "_" ("Zephyr" of "Zephyr_1"); the whole name without one.
  static std::string FirstPart(std::string_view name);

  // ---- settings ----
  float overridePlayerScale = -1;
  bool DrawOnStart = true;
  bool DrawFlipped = false;
  bool FlipText = false;
  bool DynamicOcclusion = false;
  std::string SortingLayerName;
  int SortingOrderOffset = 0;
  bool silhouette = false;
  bool removeHelmetMask = false;
  bool gameplayCharacter = false;
  MaskInteraction maskInteraction = MaskInteraction::None;
  Player::Expression expression = Player::Expression::Normal;
  HandPose frontHandPose = HandPose::Closed, backHandPose = HandPose::Closed;

  std::shared_ptr<Player> player;
  std::shared_ptr<Jersey> jersey;
  std::shared_ptr<Pants> pants;
  std::shared_ptr<Boots> boots;
  std::shared_ptr<Emblem> emblem;
  std::shared_ptr<AccessorySet> accessorySet;

  Color outlineColor{0.12f, 0.1f, 0.16f, 1};
  Color highlightColor{1, 0.85f, 0.3f, 1};
  Color shadowColor{0, 0, 0, 0.3f};
  Color silhouetteColor{0.2f, 0.2f, 0.25f, 1};
  int outlineColorInt = 0;
  bool useThickerOutlines = false;
  bool useContourOverlays = true;
  float contourBrightnessAdjustment = -0.2f;
  float contourAlpha = 0.2f;
  double contourHueAdjustment = 0, contourSaturationAdjustment = 0, contourValueAdjustment = 0;

  Ref<GameObject> pivot;
  Parents pelvisParents, jerseyParents, armParents, neckParents, bootsParents;
  Ref<GameObject> shadow;
  bool useGameplayHandOutlines = false;
  Ref<SpriteMask> frontHandSpriteMask;
  Ref<SpriteRenderer> frontHand, frontHandOutline;
  Ref<SpriteMask> backHandSpriteMask;
  Ref<SpriteRenderer> backHand, backHandOutline;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  std::string shaderGUIText, shaderSpritesDefault;
  std::vector<Ref<SpriteRenderer>> allOutlines;
  std::shared_ptr<BodyTypeSettings> bodyTypeSettings;
  bool useBodyTypeSettings = true;
  bool frontHandSortingOrderSet = false, backHandMaskSortingOrderSet = false;
  Ref<GameObject> jerseySlamvikLogo;
  Ref<SpriteRenderer> tempFace;
  bool playerHighlighted = false;
  RoutineHandle flashOutlineCoroutine;
  bool drawn = false;
  std::string bodySize;
  bool flashPlayer = false;
  float flashDuration = 0.5f;
  float flashSpeed = 0.1f;
  Color flashColor{1, 1, 1, 1};
  bool isGameEnded = false;
  bool occluded = false;

  // ---- sprite slots: the sprite each layer last looked up ----
  std::shared_ptr<Sprite> face, headwear, arm, leftArmSleeve, leftArmAccessory, rightArmSleeve, rightArmAccessory, leg,
      sock, tail, leftLegSleeve, leftLegAccessory, rightLegSleeve, rightLegAccessory, frontHandSprite,
      frontHandOutlineSprite, backHandSprite, backHandOutlineSprite, jerseyBase, jerseyInnerArmRing, jerseyOuterArmRing,
      jerseyArmSkin, jerseyInnerNeckRing, jerseyOuterNeckRing, jerseyNeckSkin, jerseySleeve, jerseyHood, jerseyNeckline,
      jerseyOverlay, jerseyOverlay2, jerseyEmblem, jerseyBadge, pantsPelvis, pantsShorts, pantsBelt, pantsTrim,
      pantsOverlay, bootsBase;
  std::shared_ptr<Sprite> faceOutline, headwearOutline, armOutline, leftArmOverlay2Outline, rightArmOverlay2Outline,
      jerseyBaseOutline, jerseyHoodOutline, pantsPelvisOutline, pantsShortsOutline, legOutline, bootsOutline,
      tailOutline;
  // Helmet layers: kept for authored rigs, drawn by nothing.
  std::shared_ptr<Sprite> helmetBase, helmetBaseOutline, helmetBaseContour, helmetInterior, helmetVisor, helmetOverlay1,
      helmetOverlay2, helmetOverlay3, helmetGuard, helmetGrill, helmetHinge, helmetEmblem;
  std::string helmetMask = "HeadMask";
  Paths helmetBaseOutlineRenderers{"Outline"}, helmetBaseContourRenderers{"BaseContour"},
      helmetInteriorRenderers{"Interior"}, helmetVisorRenderers{"Visor"}, helmetBaseRenderers{"Base"},
      helmetOverlay1Renderers{"Overlay1"}, helmetOverlay2Renderers{"Overlay2"}, helmetOverlay3Renderers{"Overlay3"},
      helmetGuardRenderers{"Guard"}, helmetGrillRenderers{"Grill"}, helmetHingeRenderers{"Hinge"},
      helmetEmblemRenderers{"Emblem"};

  // ---- child paths (under the groups named in each comment) ----
  // neck
  Paths faceRenderers, headwearRenderers, faceOutlineRenderers, headwearOutlineRenderers;
  // arm
  Paths armLeftRenderers, armRightRenderers, armLeftGameplayRenderers, armLeftSleeveRenderers, armRightSleeveRenderers,
      armLeftAccessoryRenderers, armRightAccessoryRenderers, armLeftOutlineRenderers, armRightOutlineRenderers,
      leftArmOverlay2OutlineRenderers, rightArmOverlay2OutlineRenderers;
  // pelvis
  Paths legRenderers, legSockRenderers, legLeftSleeveRenderers, legLeftAccessoryRenderers, legRightSleeveRenderers,
      legRightAccessoryRenderers, tailRenderers, tailOutlineRenderers, pantsPelvisRenderers, pantsBeltRenderers,
      pantsShortsRenderers, pantsBeltsUpperRenderers, pantsBeltsLowerRenderers, pantsTrimUpperRenderers,
      pantsTrimLowerRenderers, pantsOverlayRenderers, pantsPelvisOutlineRenderers, pantsLegOutlineRenderers,
      pantsShortsOutlineRenderers;
  // jersey
  Paths jerseyBaseRenderers, jerseySkinRenderers, jerseyInnerRingRenderers, jerseyOuterRingRenderers,
      jerseyOverlayRenderers, jerseyOverlay2Renderers, jerseyHoodRenderers, jerseyNecklineRenderers,
      jerseyEmblemRenderers, jerseyBadgeRenderers, jerseyBaseOutlineRenderers, jerseyHoodOutlineRenderers;
  // boots
  Paths bootBaseRenderers, bootOutlineRenderers;

  // The shirt number's child of the first jersey parent.
  static constexpr const char* PlayerNumberPath = "PlayerNumber";

 private:
  // The catalogue when one is running; the drawing never creates it.
  static class ItemCollection* Catalogue();
  // "<stem><n>", as the sheets number their layers.
  static std::string Numbered(const char* stem, int n);
  // "<ShortCode>_<expression>"; needs a player.
  std::string FaceName(Player::Expression e) const;
  Routine FlashRoutine(float duration, float speed, Color colour);
  void DrawFaceSprite(const std::shared_ptr<Sprite>& sprite);
  void DrawHand(HandPose pose, bool front);
  TextMesh* NumberText() const;
  void ShowNumber(bool shown);
  bool layersSet_ = false;
  bool numberSortingSet_ = false;
};

}  // namespace slamvik
