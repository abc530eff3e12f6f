/*
 * Derives a tournament's emblem, a random court and its round titles from the catalogue record's
 * own fields.
 */
#include "src/profile/tournament.h"

#include "engine/core/random.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

std::shared_ptr<Sprite> Tournament::GetEmblem() const {
  return SpriteManager::Current()->GetTournamentEmblemSprite(EmblemShortCode);
}

int Tournament::GetRandomLevelId() const {
  if (LevelIds.empty()) return -1;
  return LevelIds[static_cast<size_t>(Random::Range(0, static_cast<int>(LevelIds.size())))];
}

std::string Tournament::GetRoundName(int round) const {
  // Counts the rounds still to come: with Rounds 4, round 3 leaves 0, round 1 leaves 2, and round
  // 0 leaves 3 and takes the default.
  switch (Rounds - round - 1) {
    case 0:
      return "Finals";
    case 1:
      return "Semi Finals";
    case 2:
      return "Quarter Finals";
    default:
      return "First Round";
  }
}

}  // namespace slamvik
