#pragma once
// A character's ground shadow: it stays on the floor under the body and shrinks and fades as
// the body rises, smallest and faintest from 8 units up. Made when the scene starts (from its
// template, or a plain one of the "Effects" sheet) and removed with the component.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "src/slamvik.h"

namespace engine {
class SpriteRenderer;
}

namespace slamvik {

class Shadow final : public Component {
 public:
  static constexpr float FadeHeight = 8;  // units above the floor at which it is least
  static constexpr float MinShare = 0.2f;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  // 1 on the floor, falling to 0 at FadeHeight above it.
  static float Presence(float distance);

  std::shared_ptr<const Template> ShadowPrefab;
  Ref<GameObject> shadow;
  Ref<GameObject> Body;
  float sizeMod = 1;
  float worldY = -3.5f;
  Vector3 MaxScale, MinScale;
  Ref<SpriteRenderer> sprite;
  Color minShadow{0, 0, 0, 0.05f}, maxShadow{0, 0, 0, 0.45f};
};

}  // namespace slamvik
