#include "src/lockerroom/team_view.h"

#include "src/match/player_character_sprite_controller.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

void TeamView::DrawTeam() {
  if (!team) return;
  for (const auto& drawer : characterDrawers)
    if (!drawer) return;
  team->AssignAllItems();
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  slotsShown = holder && holder->gameSettings() ? holder->gameSettings()->PlayersPerTeam() : SlotCount;
  for (int k = 0; k < SlotCount; ++k) {
    const bool shown = k < slotsShown;
    auto index = static_cast<size_t>(k);
    drawnPlayers[index] = team->GetTeamPlayer(k).player;
    if (auto* look = characterDrawers[index]->GetComponentInChildren<PlayerCharacterSpriteController>(true)) {
      look->SetFromUserTeamPlayer(&team->GetTeamPlayer(k), team.get());
      look->DrawCharacter();
    }
    if (slotCharacters[index]) slotCharacters[index]->SetActive(shown);
    if (silhouettes[index]) silhouettes[index]->SetActive(!(shown && drawnPlayers[index]));
  }
}

}  // namespace slamvik
