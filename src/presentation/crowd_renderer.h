#pragma once
// One seat of a crowd block: its sprite, the frames of the group it shows, and where it is
// in them.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "src/slamvik.h"

namespace slamvik {

class CrowdRenderer final : public Component {
 public:
  // A slight random tint, so a stand of one group does not look printed.
  void Awake() override;
  // Moves on one frame in the state's frames, back to the first past the last.
  void NextFrame(bool cheering);

  SpriteRenderer& spriteRenderer();

  std::vector<std::shared_ptr<Sprite>> normalSprites, cheeringSprites;
  int index = 0;
};

}  // namespace slamvik
