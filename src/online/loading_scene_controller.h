#pragma once
// The pre-match scene "LoadGame" (layout UI/Search/LoadGame): for league, tournament and
// championship games it pretends to search an online opponent, flashing candidates (a team,
// its rating, a name and a flag) for 3 to 10 s of real time, confirms one, builds the opposing
// team from rating-matched players, stakes the bet and picks the ball; only then are the match
// scenes loaded (MatchSceneHost). A mini-game only loads. The cancel button gives back what the
// start took and returns to the menu.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/shell/match_scene_host.h"
#include "src/shell/utility_player_prefs.h"
#include "src/slamvik.h"

namespace slamvik {

class LoadingSceneController final : public MatchSceneHost {
 public:
  static LoadingSceneController* instance;
  // The executable's quick match (started without the menu, by seed and frame count) skips the
  // pretended search: a matched opponent is picked at once, as its seeded runs expect. The next
  // "LoadGame" takes the request and clears it.
  static inline bool instantSearch = false;

  // Settings of the search.
  bool matchMaking = true;  // while set, the scene load waits
  std::pair<float, float> matchMakingTimeoutMinMax{3, 10};
  float matchMakingInterval = 0.2f;
  float matchMakingIntervalIncrease = 0.1f;
  float matchMakingConfirmationPause = 3;
  float matchMakingRegionalBias = 0.8f;
  std::string opponentRegionalBiasedCountry = "united-states-of-america";
  std::string opponentRegionalBiasedLanguage = "english";
  bool preventLoadingGameplay = true;  // the layout sets it off
  bool hideCancelButtonsOnMatchMakingComplete = false;
  std::string potentialOpponentSFX = "OpponentCandidate";
  std::string confirmedOpponentSFX = "OpponentConfirmed";

  // Parts of the screen.
  Ref<ui::Text> statusLabel;
  Ref<ui::Text> levelName;
  Ref<ui::Image> panel;
  Ref<GameObject> tierCard;
  Ref<ui::Text> textStage;
  Ref<ui::Text> team1NameLabel, team2NameLabel;
  Ref<GameObject> team1, team2;  // team views
  Ref<ui::Image> team1Flag, team2Flag;
  Ref<ui::Text> team1Rating, team2Rating;
  std::vector<Ref<GameObject>> cancelButtons;
  Ref<GameObject> backButton;
  Ref<ui::Text> userBetLabel, opponentBetLabel, potLabel;
  Ref<Component> ballChooser;  // a MatchBallChooser, made with the scene

  // Run state.
  bool opponentConfirmed = false;
  bool abortingLoad = false;
  bool betFinished = false;  // the stakes have reached the pot
  int numOfPlayers = 1;
  int candidatesShown = 0;
  Utility_PlayerPrefs::GameType gameType = Utility_PlayerPrefs::GameType::League;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The cancel buttons.
  void Abort();

  // The rating label's text for a team rating: clamped to 1..9999.
  static std::string RatingText(int rating);

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"preventLoadingGameplay", &LoadingSceneController::preventLoadingGameplay},
                      JsonField{"hideCancelButtonsOnMatchMakingComplete",
                                &LoadingSceneController::hideCancelButtonsOnMatchMakingComplete},
                      JsonField{"matchMakingConfirmationPause", &LoadingSceneController::matchMakingConfirmationPause}};
  }
  static auto LayoutRefs() {
    using C = LoadingSceneController;
    return std::tuple{ui::LayoutRef{"mainCamera", &C::mainCamera},
                      ui::LayoutRef{"canvas", &C::canvas},
                      ui::LayoutRef{"statusLabel", &C::statusLabel},
                      ui::LayoutRef{"levelName", &C::levelName},
                      ui::LayoutRef{"panel", &C::panel},
                      ui::LayoutRef{"tierCard", &C::tierCard},
                      ui::LayoutRef{"textStage", &C::textStage},
                      ui::LayoutRef{"team1NameLabel", &C::team1NameLabel},
                      ui::LayoutRef{"team2NameLabel", &C::team2NameLabel},
                      ui::LayoutRef{"team1", &C::team1},
                      ui::LayoutRef{"team2", &C::team2},
                      ui::LayoutRef{"team1Flag", &C::team1Flag},
                      ui::LayoutRef{"team2Flag", &C::team2Flag},
                      ui::LayoutRef{"team1Rating", &C::team1Rating},
                      ui::LayoutRef{"team2Rating", &C::team2Rating},
                      ui::LayoutRef{"cancelButtons", &C::cancelButtons},
                      ui::LayoutRef{"backButton", &C::backButton},
                      ui::LayoutRef{"userBetLabel", &C::userBetLabel},
                      ui::LayoutRef{"opponentBetLabel", &C::opponentBetLabel},
                      ui::LayoutRef{"potLabel", &C::potLabel}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"Abort", &LoadingSceneController::Abort}}; }

 private:
  // A candidate named from the country's people more often than by a gamertag.
  static constexpr float RealNameChance = 0.6f;

  struct Identity {
    std::string name;
    std::string flagKey;
  };

  Routine Search();
  Routine LoadScenes();
  Routine PlayBet();
  void ShowCandidate();
  void ConfirmOpponent();
  void PickInstantOpponent();
  void LogMatchStart();
  Identity DrawIdentity();
  void ShowIdentity(const Identity& identity);
  void ShowUserSide();
  void ShowOpponentTeam();
  void ReportMatchStart();
  int BetFee() const;
  int RefundOwed() const;

  std::vector<std::string> scenes_;
  bool refunded_ = false;
  bool instant_ = false;
};

// Registers "LoadGame": the overlay, the screen with its controller, and the ball chooser.
void RegisterLoadGameScene();

}  // namespace slamvik
