#pragma once
// The persistent scene switch: it writes the next match's set-up into the cross-scene
// settings store, starts every match load through the "LoadGame" scene behind the transition
// overlay, returns to "Menu", and unloads a host scene once the match scenes are active. One
// `loading` flag makes overlapping requests no-ops.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class LoadingManager final : public SingleInstance<LoadingManager, InstanceKind::Service> {
 public:
  static constexpr const char* LevelQueueKey = "LEVEL QUEUE";

  // What the switch needs of the catalogue, which sits above the shell; the library that
  // knows courts and mini-games installs it at start.
  struct Catalogue {
    // The court a mini-game is played on; nothing when no court has its court code.
    std::function<std::shared_ptr<Asset>(const Asset& miniGame)> courtOfMiniGame;
    // Shuffles the catalogue's own court list in place; the courts' ids in the new order.
    std::function<std::vector<int>()> shuffleCourtIds;
  };
  static inline Catalogue catalogue;
  // Raised by a return to the menu before anything else: the tournament-round carrier
  // (above the shell) removes itself on it.
  static inline Event<> MenuRequested;

  // The object a made instance lives on.
  static std::string InstanceObjectName() { return "(singleton) LoadingManager"; }

  int gameType = 0;
  bool loading = false;                    // public: the hosts' aborts clear it before they call LoadMenu
  std::shared_ptr<Asset> firstMatchLevel;  // authored; nothing reads it
  std::string levelQueueCSV;
  std::vector<int> levelQueue;
  bool overrideLevelQueue = false;                     // authored; nothing reads it
  std::vector<std::shared_ptr<Asset>> overrideLevels;  // authored; nothing reads it
  RoutineHandle loadSceneCoroutine;
  RoutineHandle finishLoadingCoroutine;

  // Match requests; each does nothing while `loading` is set. The league court is in
  // "GAMEPLAY LEVEL" already (the court menu puts it there).
  void LoadGame();
  void LoadTournamentGame(std::shared_ptr<Asset> level);
  void LoadChampionshipGame(std::shared_ptr<Asset> level);
  void LoadMiniGame(std::shared_ptr<const Template> miniGamePrefab, std::shared_ptr<Asset> miniGameObject);
  void LoadMenu();
  // Unloads the named host scene; clears `loading` when it is gone (or was never loaded).
  void FinishLoading(std::string_view sceneName);
  // The named scene at once as the single scene (no overlay, no flag).
  void LoadScene(std::string_view scene);

  void LoadLevelQueue();
  void CreateLevelQueue();
  void SaveLevelQueue();
  void HandleUserChanged() { LoadLevelQueue(); }

  // The overlay closed before the load it was asked for: a match request's load is over.
  void OverlayLoadDropped(std::string_view target);

 private:
  bool BeginMatchRequest(int type);
  Routine LoadGameScene(std::string status);
  Routine LoadMenuScene();
  Routine UnloadScene(std::string sceneName);
  void StartLoadRoutine(Routine routine);
};

// "3,1,2": the ids joined by "," without a trailing comma.
std::string JoinLevelQueue(const std::vector<int>& ids);
// Every non-empty entry parsed as a 32-bit integer; entries that are not one are logged and
// skipped.
std::vector<int> ParseLevelQueue(std::string_view text);

}  // namespace slamvik
