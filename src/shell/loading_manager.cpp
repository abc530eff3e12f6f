/*
 * Runs the scene switches as routines behind one flag. A match request takes the flag, writes its
 * set-up into the settings and only then starts the load routine, so the data is in place before
 * the scene changes. That routine leaves the flag set; FinishLoading clears it once the host scene
 * is unloaded, or OverlayLoadDropped does when the load is given up. The menu routine clears it
 * itself. The court queue is separate state, kept in the preferences as comma-joined ids.
 */
#include "src/shell/loading_manager.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/storage/preference_store.h"
#include "src/shell/game_settings.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_names.h"
#include "src/shell/utility_player_prefs.h"

namespace slamvik {

using GameType = Utility_PlayerPrefs::GameType;

// ---- requests ----

bool LoadingManager::BeginMatchRequest(int type) {
  // Callers return at once on false, so a refused request changes neither the settings nor the
  // running load.
  if (loading) return false;
  loading = true;
  gameType = type;
  GameSettings::Current()->SetInt(GameSettings::GameTypeKey, type);
  return true;
}

void LoadingManager::StartLoadRoutine(Routine routine) {
  // An earlier routine may still be waiting for its frame; stopping it keeps it from asking for
  // its own scene change later.
  StopRoutine(loadSceneCoroutine);
  loadSceneCoroutine = StartRoutine(std::move(routine));
}

void LoadingManager::LoadGame() {
  if (!BeginMatchRequest(static_cast<int>(GameType::League))) return;
  StartLoadRoutine(LoadGameScene(""));
}

void LoadingManager::LoadTournamentGame(std::shared_ptr<Asset> level) {
  if (!BeginMatchRequest(static_cast<int>(GameType::Tournament))) return;
  GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, std::move(level));
  StartLoadRoutine(LoadGameScene(""));
}

void LoadingManager::LoadChampionshipGame(std::shared_ptr<Asset> level) {
  if (!BeginMatchRequest(static_cast<int>(GameType::Championship))) return;
  GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, std::move(level));
  StartLoadRoutine(LoadGameScene(""));
}

void LoadingManager::LoadMiniGame(std::shared_ptr<const Template> miniGamePrefab,
                                  std::shared_ptr<Asset> miniGameObject) {
  if (!BeginMatchRequest(static_cast<int>(GameType::MiniGame))) return;
  GameSettings* settings = GameSettings::Current();
  std::shared_ptr<Asset> court;
  // The lookup has to come before miniGameObject is moved into the settings below.
  if (miniGameObject && catalogue.courtOfMiniGame) court = catalogue.courtOfMiniGame(*miniGameObject);
  if (!court) Log::Warning("LoadingManager: the mini-game's court is not in the catalogue; no court is set");
  settings->SetDataAsset(GameSettings::MiniGameKey, std::move(miniGameObject));
  // Without a court this stores null, which replaces the court left by an earlier match.
  settings->SetDataAsset(GameSettings::GameplayLevelKey, std::move(court));
  settings->SetSceneObject(GameSettings::MiniGamePrefabKey, std::move(miniGamePrefab));
  StartLoadRoutine(LoadGameScene(""));
}

// The text is taken by value because the routine lives on across frames after its caller has
// returned.
Routine LoadingManager::LoadGameScene(std::string status) {
  if (MainSceneLoader* overlay = MainSceneLoader::Current()) {
    overlay->SetStatusLabel(status);
    overlay->SetLoadingLabel(status);
  }
  co_await WaitForEndOfFrame{};
  MainSceneLoader::ChangeScene(LoadGameSceneName);
  co_await NextFrame{};
}

void LoadingManager::LoadMenu() {
  if (loading) return;
  // Handlers run before the flag is set, so they still see loading as false.
  MenuRequested.Raise();
  loading = true;
  StartLoadRoutine(LoadMenuScene());
}

// The flag clears as soon as the load is asked for, so a match request can be taken while
// the menu is still loading.
Routine LoadingManager::LoadMenuScene() {
  co_await WaitForFixedUpdate{};
  co_await WaitForEndOfFrame{};
  SceneManager::LoadSceneAsync(MenuSceneName);
  loading = false;
}

void LoadingManager::FinishLoading(std::string_view sceneName) {
  StopRoutine(finishLoadingCoroutine);
  // The view is copied into a string that the routine owns, since the caller's text may be gone
  // before the unload ends.
  finishLoadingCoroutine = StartRoutine(UnloadScene(std::string(sceneName)));
}

Routine LoadingManager::UnloadScene(std::string sceneName) {
  auto unload = SceneManager::UnloadSceneAsync(sceneName);
  if (!unload) {
    loading = false;
    co_return;
  }
  // The wait comes before the test, so the flag stays set until at least one end of frame has
  // passed, even when the unload is done at once.
  do co_await WaitForEndOfFrame{};
  while (!unload->isDone());
  loading = false;
}

void LoadingManager::LoadScene(std::string_view scene) { SceneManager::LoadScene(scene); }

void LoadingManager::OverlayLoadDropped(std::string_view target) {
  // A drop matters only while a request is open and for the match load's own scene; a drop of some
  // other scene leaves the flag alone.
  if (!loading || target != LoadGameSceneName) return;
  Log::Warning(
      Log::Text("LoadingManager: the match load through '", target, "' was dropped; requests are taken again"));
  StopRoutine(loadSceneCoroutine);
  loading = false;
}

// ---- court queue ----

std::string JoinLevelQueue(const std::vector<int>& ids) {
  std::string text;
  for (size_t k = 0; k < ids.size(); ++k) {
    // The comma goes before each id but the first, so an empty list gives an empty text and one id
    // gives no comma.
    if (k) text += ',';
    text += std::to_string(ids[k]);
  }
  return text;
}

std::vector<int> ParseLevelQueue(std::string_view text) {
  std::vector<int> ids;
  size_t start = 0;
  // With <=, an empty text or a trailing comma still gets one pass, which finds an empty entry and
  // ends. "3,,2" gives "3", an empty entry that is skipped, and "2", so the result is {3, 2}.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    std::string_view entry =
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (!entry.empty()) {
      int id = 0;
      auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
      // from_chars stops at the first character that does not fit, so the end is checked too:
      // "12x" parses as 12 but stops early and is rejected. A leading space or a number too large
      // for int is rejected as well.
      if (error == std::errc() && end == entry.data() + entry.size())
        ids.push_back(id);
      else
        Log::Error(Log::Text("LoadingManager: the court queue entry '", entry, "' is not a court id; skipped"));
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return ids;
}

void LoadingManager::CreateLevelQueue() {
  // Calling an empty std::function throws, so without an installed hook the queue becomes empty,
  // and that empty queue is saved.
  levelQueue = catalogue.shuffleCourtIds ? catalogue.shuffleCourtIds() : std::vector<int>{};
  Preferences::SetString(LevelQueueKey, JoinLevelQueue(levelQueue));
}

void LoadingManager::LoadLevelQueue() {
  // With no saved queue a new one is shuffled and stored, so later loads continue with the same
  // order.
  if (!Preferences::HasKey(LevelQueueKey)) {
    CreateLevelQueue();
    return;
  }
  levelQueueCSV = Preferences::GetString(LevelQueueKey);
  levelQueue = ParseLevelQueue(levelQueueCSV);
}

void LoadingManager::SaveLevelQueue() {
  levelQueueCSV = Preferences::GetString(LevelQueueKey);
  Preferences::SetString(LevelQueueKey, JoinLevelQueue(levelQueue));
}

}  // namespace slamvik
