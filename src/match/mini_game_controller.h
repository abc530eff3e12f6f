#pragma once
// Base of the mini-game controllers, one per match scene. The match starts it at kick-off.

#include "engine/core/component.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class MiniGameController : public SingleInstance<MiniGameController> {
 public:
  virtual void StartGame() { started = true; }

  bool started = false;
};

}  // namespace slamvik
