#pragma once
// Shows every player of a list in turn on a character drawing, to check their drawing: each
// stays two seconds or until Next(). "slamvik-authoring check-players" saves a picture of each.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "src/match/player_character_sprite_controller.h"
#include "src/profile/player.h"
#include "src/shell/dev/inspector_button.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerChecker final : public Component {
 public:
  static constexpr float SecondsEach = 2;

  std::vector<std::shared_ptr<Player>> players;
  Ref<PlayerCharacterSpriteController> playerController;
  InspectorButton start{"StartDrawing", {}, {}};
  bool next = false;
  // Each player as it is drawn; then the end of the list (with nothing).
  Event<const Player*> PlayerDrawn;

  void StartDrawing();
  void Next() { next = true; }

 private:
  Routine CheckPlayers();
};

}  // namespace slamvik
