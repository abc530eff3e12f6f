#pragma once
// The older look of a player: one sprite per body part from a graphic asset, put on a fixed
// set of renderers. Nothing in the game draws through it any more (PlayerCharacterSpriteController
// does); authored objects may still carry these records and the component.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "src/slamvik.h"

namespace slamvik {

// Six face sprites of one character.
struct CharacterFaces {
  std::shared_ptr<Sprite> Normal, Happy, Angry, Shocked, Annoyed, Smug;
};

// Which graphic of each part a character uses.
struct GraphicIndex {
  bool useFull = false;
  int fullIndex = 0, headIndex = 0, faceIndex = 0, torsoIndex = 0, jerseyIndex = 0, logoIndex = 0, ballArmIndex = 0,
      backArmIndex = 0, pelvisIndex = 0, leftLegIndex = 0, rightLegIndex = 0, sneakerIndex = 0, tailIndex = 0;
};

struct PlayerDetails {
  enum class BodyType { average = 0, slim = 1, thick = 2 };
  // The sizes a character may be drawn at (a scale of the rig).
  static constexpr float MINSIZE = 0.8f, MAXSIZE = 1.2f;

  PlayerDetails() = default;
  // The name stays empty; the details are marked to be randomised.
  PlayerDetails(const std::string& name, float size, BodyType type);

  std::string playerName;
  float playerSize = 1;
  BodyType bodyType = BodyType::average;
  GraphicIndex graphicIndex;
  bool randomiseMe = false;
};

class SO_PlayerGraphicAsset final : public Asset {
 public:
  std::shared_ptr<Sprite> head, face, torso, jersey, logo, ballArm, backArm, pelvis, leftLeg, rightLeg, sneaker, tail;
  PlayerDetails::BodyType preferredBodyType = PlayerDetails::BodyType::average;
  bool unlocked = false;
};

class SO_PlayerGraphicDatabase final : public Asset {
 public:
  // The avatar at `index` clamped to the list (below 0 the first, past the end the last);
  // nothing for an empty list.
  std::shared_ptr<Sprite> GetAvatar(int index) const;

  std::vector<std::shared_ptr<SO_PlayerGraphicAsset>> graphicAssets;
  std::vector<std::shared_ptr<Sprite>> avatarSprites;
};

class PlayerGraphics final : public Component {
 public:
  enum class BodyPart {
    head = 0,
    face = 1,
    torso = 2,
    jersey = 3,
    logo = 4,
    ballArm = 5,
    backArm = 6,
    pelvis = 7,
    leftLeg = 8,
    rightLeg = 9,
    sneaker = 10,
    tail = 11,
    full = 12
  };

  // Puts the asset's sprite of `part` on that part's renderer (both sneakers for sneaker);
  // nothing for a missing asset, sprite or renderer, or for full.
  void SetPartGraphic(const SO_PlayerGraphicAsset* asset, BodyPart part);
  void SetGraphics(const SO_PlayerGraphicAsset*, BodyPart) {}
  void SetFullGraphics(const SO_PlayerGraphicAsset*) {}

  Ref<SpriteRenderer> headSR, faceSR, torsoSR, jerseySR, logoSR, ballArmSR, backArmSR, pelvisSR, leftLegSR, rightLegSR,
      leftSneakerSR, rightSneakerSR, tailSR;
};

}  // namespace slamvik
