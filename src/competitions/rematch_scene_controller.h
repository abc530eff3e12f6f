#pragma once
// The scene after a league or championship match ("RematchScene", layout
// UI/Rematch/RematchScene): the result with both teams, ratings and the court, the payout, the
// trophies earned, and the rematch both sides may ask for. The simulated opponent accepts or
// declines; when both want it the court's fee is taken again and RematchController loads the
// same match. Otherwise, or after 20 s without a choice, the menu follows. The match result
// comes in the MatchEndInfo carrier, read once and destroyed.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/profile/level.h"
#include "src/profile/pack.h"
#include "src/profile/user_team.h"
#include "src/slamvik.h"

namespace slamvik {

class RematchController;

class RematchSceneController final : public Component {
 public:
  static constexpr float RematchTimeout = 10;  // end-panel seconds from which the opponent declines
  static constexpr float OpponentWaitSeconds = 20;
  static constexpr const char* FallbackMenuScene = "Menu";

  // Parts of the screen.
  Ref<GameObject> team1View, team2View;
  Ref<ui::Text> team1FirstName, team2FirstName;
  Ref<ui::Image> team1Flag, team2Flag;
  Ref<ui::Text> team1Rating, team2Rating;
  Ref<GameObject> team1SpeechBubble, team2SpeechBubble;
  Ref<ui::Text> team1Speech, team2Speech;
  Ref<RematchController> rematchController;
  Ref<GameObject> tierCard;
  Ref<ui::Text> textStage_Rematch, gameScore, levelName, statusLabel, trophiesLabel;
  Ref<ui::Image> panel;
  Ref<GameObject> vsIcon, winPanel, losePanel, backButton, trophiesIcon;
  Ref<ui::Button> rematchButton;
  Ref<ui::Text> rematchButtonText;
  Ref<ui::Text> userLabel, opponentLabel, betLabel;  // the pot's amounts
  Ref<Component> ballChooser;                        // a MatchBallChooser, made with the scene

  // Speech, set with the scene.
  std::string cantPlay = "Can't play now, gotta go!";
  std::string rematchRequest = "Rematch?";
  std::string rematchAccepted = "You're on!";
  std::string trophiesGained = "TrophiesGained";
  std::string trophiesLost = "TrophiesLost";

  // The match.
  int team1Score = 0, team2Score = 0;
  std::shared_ptr<UserTeam> userTeam, opponentTeam;
  std::shared_ptr<Level> level;
  bool firstGame = false;
  int trophiesEarned = 5;
  std::shared_ptr<Pack> rewardPack;
  int numOfPlayers = 1;

  // Settings.
  float rematchTimeout = RematchTimeout;
  bool forceRematch = true;
  bool timedOut = true;
  bool sufficientFunds = true;

  // Choices.
  bool userSelectedOption = false, opponentSelectedOption = false;
  bool opponentRequestedRematch = false, userRequestedRematch = false;
  bool loadingGame = false, rematchButtonClicked = false;
  bool payoutFinished = false;  // the payout's coins have arrived and its count ended
  bool arrived = false;         // the carrier has been read

  void Awake() override;
  void Start() override;
  void Update() override;

  void RematchRequest();
  void LoadMenu();
  void ToTierMenu() { LoadMenu(); }
  void SetRematchAvailable(bool available);
  // The preference "MainMenuScene", or "Menu" when it is empty or names no scene.
  static std::string MenuSceneName();

  static constexpr auto JsonFields() {
    using engine::JsonField;
    using C = RematchSceneController;
    return std::tuple{JsonField{"cantPlay", &C::cantPlay}, JsonField{"rematchRequest", &C::rematchRequest},
                      JsonField{"rematchAccepted", &C::rematchAccepted}, JsonField{"forceRematch", &C::forceRematch}};
  }
  static auto LayoutRefs() {
    using C = RematchSceneController;
    return std::tuple{ui::LayoutRef{"team1View", &C::team1View},
                      ui::LayoutRef{"team2View", &C::team2View},
                      ui::LayoutRef{"team1FirstName", &C::team1FirstName},
                      ui::LayoutRef{"team2FirstName", &C::team2FirstName},
                      ui::LayoutRef{"team1Flag", &C::team1Flag},
                      ui::LayoutRef{"team2Flag", &C::team2Flag},
                      ui::LayoutRef{"team1Rating", &C::team1Rating},
                      ui::LayoutRef{"team2Rating", &C::team2Rating},
                      ui::LayoutRef{"team1SpeechBubble", &C::team1SpeechBubble},
                      ui::LayoutRef{"team2SpeechBubble", &C::team2SpeechBubble},
                      ui::LayoutRef{"team1Speech", &C::team1Speech},
                      ui::LayoutRef{"team2Speech", &C::team2Speech},
                      ui::LayoutRef{"rematchController", &C::rematchController},
                      ui::LayoutRef{"tierCard", &C::tierCard},
                      ui::LayoutRef{"textStage_Rematch", &C::textStage_Rematch},
                      ui::LayoutRef{"gameScore", &C::gameScore},
                      ui::LayoutRef{"levelName", &C::levelName},
                      ui::LayoutRef{"statusLabel", &C::statusLabel},
                      ui::LayoutRef{"trophiesLabel", &C::trophiesLabel},
                      ui::LayoutRef{"panel", &C::panel},
                      ui::LayoutRef{"vsIcon", &C::vsIcon},
                      ui::LayoutRef{"winPanel", &C::winPanel},
                      ui::LayoutRef{"losePanel", &C::losePanel},
                      ui::LayoutRef{"backButton", &C::backButton},
                      ui::LayoutRef{"trophiesIcon", &C::trophiesIcon},
                      ui::LayoutRef{"rematchButton", &C::rematchButton},
                      ui::LayoutRef{"rematchButtonText", &C::rematchButtonText},
                      ui::LayoutRef{"userLabel", &C::userLabel},
                      ui::LayoutRef{"opponentLabel", &C::opponentLabel},
                      ui::LayoutRef{"betLabel", &C::betLabel}};
  }
  static auto LayoutCalls() {
    using C = RematchSceneController;
    return std::tuple{ui::LayoutCall{"RematchRequest", &C::RematchRequest}, ui::LayoutCall{"LoadMenu", &C::LoadMenu},
                      ui::LayoutCall{"ToTierMenu", &C::ToTierMenu}};
  }

 private:
  Routine Arrival();
  void DrawPanel();
  Routine Payout(bool userWon);
  Routine Trophies();
  Routine OpponentChoice();
  Routine MatchmakingFinish();
  Routine StartCountdown();
  Routine LoadMenuDelay();
  void ShowSpeech(GameObject* bubble, ui::Text* speech, const std::string& text);
  int EntryFee() const { return level ? level->EntryFee : 0; }

  bool returningToMenu_ = false;
};

}  // namespace slamvik
