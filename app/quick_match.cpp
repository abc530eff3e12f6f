#include "app/quick_match.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "src/online/loading_scene_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/level.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/game_settings.h"
#include "src/shell/loading_manager.h"
#include "src/shell/scene_transition_builder.h"
#include "src/shell/utility_player_prefs.h"

namespace slamvik {

namespace {
constexpr const char* QuickMatchSceneName = "QuickMatch";
constexpr int QuickMatchBuildIndex = 1;

// What the onboarding will do: a new profile gets the catalogue's starter team. The pre-match
// scene then picks the opponent and the ball.
void PrepareQuickMatch(MainGameDataHolder& holder, std::optional<int> playersPerTeam) {
  holder.GrantStarterTeamOnce();
  if (playersPerTeam) holder.gameSettings()->SetPlayersPerTeam(*playersPerTeam);
}

}  // namespace

// What the court menu will do: the catalogue and the game-data holder kept across scenes, a
// league match on the court in the cross-scene settings, then the load through the pre-match
// scene. A catalogue that fails its checks stops the game: its content ships
// with the executable, so this is a broken build, not a user's problem to play around.
bool StartLeagueMatch(std::string_view courtCode, std::optional<int> playersPerTeam) {
  ItemCollection* catalogue = ItemCollection::Current();
  if (!catalogue->catalogueErrors().empty()) {
    Log::Error(Log::Text("The catalogue has ", catalogue->catalogueErrors().size(), " problems (logged above)"));
    return false;
  }
  std::shared_ptr<Level> court = catalogue->GetLevelByShortCode(courtCode);
  if (!court) {
    Log::Error(Log::Text("The catalogue has no court '", courtCode, "'"));
    return false;
  }
  if (!MainGameDataHolder::Current()) GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
  PrepareQuickMatch(*MainGameDataHolder::Current(), playersPerTeam);
  GameSettings* settings = GameSettings::Current();
  settings->SetInt(GameSettings::GameTypeKey, static_cast<int>(Utility_PlayerPrefs::GameType::League));
  settings->SetDataAsset(GameSettings::GameplayLevelKey, court);
  LoadingSceneController::instantSearch = true;
  LoadingManager::Current()->LoadGame();
  return true;
}
namespace {
// Starts the match once its scene has opened (a load asked in a frame happens at its end).
class QuickMatchStarter final : public Component {
 public:
  explicit QuickMatchStarter(std::optional<int> playersPerTeam) : playersPerTeam_(playersPerTeam) {}
  void Start() override {
    if (!StartLeagueMatch(QuickMatchCourt, playersPerTeam_)) Log::Error("The quick match cannot start");
  }

 private:
  std::optional<int> playersPerTeam_;
};
}  // namespace

// The scene brings its own overlay, covering as every scene's starts: the league request's
// change to "LoadGame" goes through it with the wipe full and the logo grown, so it loads at
// once and the screen stays covered from the menu's wipe to the pre-match scene.
void RegisterQuickMatchScene(std::optional<int> playersPerTeam) {
  SceneManager::Register(QuickMatchSceneName, QuickMatchBuildIndex, [playersPerTeam](Scene&) {
    BuildSceneTransition();
    GameObject::Create("QuickMatch")->AddComponent<QuickMatchStarter>(playersPerTeam);
  });
}

}  // namespace slamvik
