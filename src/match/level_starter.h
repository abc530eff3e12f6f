#pragma once
// The match scene's watchdog: back to build scene 0 when the match controller has not come
// up 1.5 s after the scene started.

#include "engine/core/component.h"
#include "src/slamvik.h"

namespace slamvik {

class LevelStarter final : public Component {
 public:
  static constexpr float WatchSeconds = 1.5f;
  static constexpr const char* RefRenderTag = "RefRender";

  LevelStarter();
  void Start() override;
  void ResetOnNotLoad();
};

}  // namespace slamvik
