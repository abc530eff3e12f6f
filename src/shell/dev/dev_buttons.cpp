/*
 * Two tester buttons: one loads scene 0, the other adds dunks to a loaded profile and then saves
 * it.
 */
#include "src/shell/dev/dev_buttons.h"

#include "engine/core/scene.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

void SimpleResetButton::ResetGame() { SceneManager::LoadScene(0); }

void DebugDunkPack::AddDunks() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->ProfileData) return;
  holder->ProfileData->AddDunks(Dunks);
  holder->SaveProfileData(false);
}

}  // namespace slamvik
