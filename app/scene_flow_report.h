#pragma once
// Follows the scene flow from outside: prints "scene NAME loaded" (with " (additive)" for an
// additive load) and "scene NAME unloaded" as they happen, and "music track N" after a frame
// in which a music track started.

#include <cstdio>
#include <optional>

#include "engine/core/event.h"

namespace slamvik {

class SceneFlowReport final {
 public:
  // Subscribes at once: make it before the first scene loads.
  explicit SceneFlowReport(std::FILE* out);
  // Call after every frame.
  void Observe();

 private:
  void Print(const char* format, const char* name);
  std::FILE* out_;
  engine::ScopedConnection loaded_, unloaded_;
  std::optional<int> lastTrack_;
  bool wasPlaying_ = false;
  const void* lastClip_ = nullptr;
};

}  // namespace slamvik
