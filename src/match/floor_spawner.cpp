/*
 * Recolours the court floor when a level-select button announces a look. Start subscribes the
 * handler, which turns the look into an optional tint and paints it on the floor's sprite
 * renderers; with no tint or no floor object it returns without touching anything.
 */
#include "src/match/floor_spawner.h"

#include "engine/render/sprite_renderer.h"

namespace slamvik {

namespace {
// The authored triples are in 0..255; the colour's channels run 0..1.
Color Channels(int r, int g, int b) {
  // The cast comes before the division because int by int would give 0 for any channel below 255;
  // 245 becomes about 0.96.
  return Color(static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1);
}
}  // namespace

std::optional<Color> FloorSpawner::FloorTint(LevelSelection selectedLevel) {
  switch (selectedLevel) {
    case LevelSelection::Beach:
    case LevelSelection::City:
      return Channels(245, 244, 159);
    case LevelSelection::Forest:
    case LevelSelection::Green:
      return Channels(177, 164, 159);
    case LevelSelection::Street:
      return Channels(122, 197, 158);
    case LevelSelection::Tutorial:
      break;
  }
  return std::nullopt;
}

void FloorSpawner::Start() {
  Listen(LevelSelectButton::onLevelSelected,
         [this](LevelSelection selectedLevel) { LevelSelectButton_onLevelSelected(selectedLevel); });
}

void FloorSpawner::LevelSelectButton_onLevelSelected(LevelSelection selectedLevel) {
  std::optional<Color> tint = FloorTint(selectedLevel);
  if (!tint) return;
  // Looked up on the first look that has a tint and kept afterwards; a failed lookup is tried
  // again at the next announcement.
  if (!court) court = GameObject::Find(CourtFloorName);
  GameObject* floor = court.get();
  if (!floor) return;
  for (SpriteRenderer* r : floor->GetComponentsInChildren<SpriteRenderer>(true)) r->SetColor(*tint);
}

}  // namespace slamvik
