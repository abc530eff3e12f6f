/*
 * Tints one seat's sprite on waking and steps it through its normal or cheering frames.
 */
#include "src/presentation/crowd_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace slamvik {

SpriteRenderer& CrowdRenderer::spriteRenderer() {
  auto* sprite = GetComponent<SpriteRenderer>();
  return sprite ? *sprite : *gameObject().AddComponent<SpriteRenderer>();
}

void CrowdRenderer::Awake() {
  spriteRenderer().SetColor(
      Color(DecorRandom::Range(0.85f, 1.0f), DecorRandom::Range(0.9f, 1.0f), DecorRandom::Range(0.9f, 1.0f), 1));
}

void CrowdRenderer::NextFrame(bool cheering) {
  const auto& frames = cheering ? cheeringSprites : normalSprites;
  if (frames.empty()) return;
  // Both lists share index, so a change of state carries on from it: 4 becomes 5, which wraps to 0
  // in a list of three.
  ++index;
  if (index >= static_cast<int>(frames.size())) index = 0;
  spriteRenderer().SetSprite(frames[index]);
}

}  // namespace slamvik
