#pragma once
// The stress-test scene's spawner, which adds computer players on alternating sides, and the
// grounded indicator, which paints its sprite green while its motor stands and red in the air.

#include <functional>
#include <memory>
#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/layout_types.h"
#include "src/match/player_motor.h"
#include "src/slamvik.h"

namespace slamvik {

class GameplayDebugStressTest final : public Component {
 public:
  // Spawned players are this much larger than the template, at random.
  static constexpr float MinSpawnScale = 1.1f, MaxSpawnScale = 1.4f;

  std::shared_ptr<const Template> playerPrefab;
  // Gives a spawned player its look (the scene sets it; a bare rig draws nothing).
  std::function<void(GameObject&)> dressActor;
  bool facingLeft = false;
  float xPos = 7;
  float yPos = 4;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"facingLeft", &GameplayDebugStressTest::facingLeft},
                      JsonField{"xPos", &GameplayDebugStressTest::xPos},
                      JsonField{"yPos", &GameplayDebugStressTest::yPos}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"SpawnActor", &GameplayDebugStressTest::SpawnActor}}; }

  void Awake() override;
  // A computer player at a random distance on the current side, then the other side.
  GameObject* SpawnActorNow();
  void SpawnActor() { SpawnActorNow(); }
  void SetupActor(GameObject& actor) const { SetControl(actor, true); }
  void SetupPlayerActor(GameObject& player) const { SetControl(player, false); }

 private:
  void SetControl(GameObject& actor, bool computer) const;
};

class GroundTest final : public Component {
 public:
  static constexpr Color GroundedColor{0, 1, 0, 1}, AirborneColor{1, 0, 0, 1};

  Ref<PlayerMotor> playerMotor;
  Ref<SpriteRenderer> mySpriteRenderer;

  void Start() override;
  void FixedUpdate() override;
  bool IsGrounded() const { return playerMotor && playerMotor->Grounded(); }
};

}  // namespace slamvik
