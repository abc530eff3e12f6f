#pragma once
// The match ball's looks from the equipped match ball: its trail, idle effect, ground and
// score impacts (effect templates "<Type>_Trail", "_Ground", "_Score", "_Idle" of the
// catalogue, any of which may be missing), the trail's material "Materials/Mat_<Type>", and a
// golden ball's shine. <Type> is the match ball's short code after its first "_".

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/gradient.h"
#include "src/slamvik.h"

namespace engine {
class TrailRenderer;
struct Collision2D;
}  // namespace engine

namespace slamvik {

class BasketBallController;

class BallEffectController final : public Component {
 public:
  static constexpr const char* ShineSprite = "Shine";
  static constexpr const char* EffectsSheet = "Art/SpriteSheets/Effects";

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  // A basket with this ball: the score impact under the net that was scored on.
  void OnScored(bool lefTeamScored);

  // The part of a short code after its first "_"; the whole code without one.
  static std::string BallTypeOf(std::string_view shortCode);

  Ref<TrailRenderer> trailRenderer;  // the ball's when not set
  Ref<BasketBallController> ballController;
  Ref<GameObject> container;  // made as the child "Effects" when not set
  std::shared_ptr<const Template> trail, groundImpact, scoreImpact, idle;
  Gradient rainbow_gradient{Color(1, 0.3f, 0.2f, 0.9f), Color(0.3f, 0.4f, 1, 0)};
  std::string ballType;
  // A golden match ball's shine over the ball (made on start, only for a golden ball).
  Ref<GameObject> shineFX;

 private:
  bool golden_ = false;
};

}  // namespace slamvik
