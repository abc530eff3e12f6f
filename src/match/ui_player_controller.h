#pragma once
// The one receiver of the user's buttons in a match scene: the on-screen left, right and throw
// buttons call it on pointer down and up, and where a keyboard is present the arrow keys and
// A, D and W do the same (left, right, throw). It passes them to the controlled player's
// PlayerController, keeping the match's held-button flags up to date first.
//
// Keys are read in the frame (Update) as pressed or released this frame.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class PlayerController;

class UIPlayerController final : public SingleInstance<UIPlayerController, InstanceKind::SceneOnDemand> {
 public:
  // Current() is the scene's receiver; when there is none it makes "UIPlayerController" in
  // the active scene.
  static std::string InstanceObjectName() { return "UIPlayerController"; }

  void Update() override;

  void LeftDown() { Move(false, true); }
  void LeftUp() { Move(false, false); }
  void RightDown() { Move(true, true); }
  void RightUp() { Move(true, false); }
  void ThrowDown();
  void ThrowUp();
  void SetPlayer1Controller(PlayerController* pc);

  // Not read: the match's flags are the state.
  bool leftBtnDown = false, leftBtnUp = true, rightBtnDown = false, rightBtnUp = true;
  Ref<PlayerController> playerController;
  // Off on a device without a keyboard: the keys are then not read.
  bool keyboardPresent = true;

 private:
  void Move(bool right, bool down);
};

}  // namespace slamvik
