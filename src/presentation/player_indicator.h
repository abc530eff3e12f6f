#pragma once
// The marker over the controlled player's head, on the actor. The user control enables it on
// the player the user controls and disables it on the others: enabling makes the marker (from
// its template, or a plain one of the "Effects" sheet), points the match camera at that
// player's head and puffs one particle where the marker stands; disabling removes it.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerIndicator final : public Component {
 public:
  static constexpr const char* MarkerSprite = "Marker";

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  Vector3 MarkerPosition() const;

  std::shared_ptr<const Template> playerIndicatorPrefab;
  Ref<GameObject> head;  // the player's head (the actor when not set)
  Vector2 indicatorOffset{0, 1};
  Ref<GameObject> _indicatorTransform;  // the made marker

 private:
  void RemoveMarker();
};

}  // namespace slamvik
