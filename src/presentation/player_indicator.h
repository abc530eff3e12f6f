#pragma once
// The marker over the controlled player's head, on the actor. The user control enables it on
// the player the user controls and disables it on the others; when enabled it points the
// match camera at that player's head.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerIndicator final : public Component {
 public:
  void OnEnable() override;

  Ref<GameObject> head;  // the player's head
};

}  // namespace slamvik
