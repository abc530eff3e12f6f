#pragma once
// Base of the mini-game controllers, one per match scene. The match starts it at kick-off.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class MiniGameController : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  virtual void StartGame() { started = true; }

  bool started = false;

  static inline Ref<MiniGameController> instance;
};

}  // namespace slamvik
